// Rounded panels and pictures.
#pragma once

#include <string>
#include <utility>

#include "engine/visual.h"

namespace Engine {

// Fills its object's box. An object may carry several, drawn in order.
class Panel final : public Visual {
public:
    struct Style {
        Color Fill;
        Engine::Corners Corners;
        // Draws only a line of this width, inside the box.
        float Stroke = 0;
        // How far the top and bottom edges are moved down, for a button's lip or a card's shadow.
        float TopShift = 0;
        float BottomShift = 0;
    };

    explicit Panel(Style style) : style_(style) {}

    Color GetColor() const { return style_.Fill; }
    void SetColor(Color color) { Change(style_.Fill, color); }
    // The share of the width that is filled, from the right.
    float Share() const { return share_; }
    void SetShare(float share);

    void Draw(const Painter& painter) override;

private:
    Style style_;
    float share_ = 1;
};

// Shows a picture in its object's box, or nothing for an empty name.
class Sprite final : public Visual {
public:
    // Flags are always round.
    explicit Sprite(std::string picture = {}, float rounding = 0) : picture_(std::move(picture)), rounding_(rounding) {}

    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string picture) { Change(picture_, std::move(picture)); }
    void SetTint(Color tint) { Change(tint_, tint); }

    void Draw(const Painter& painter) override;

private:
    std::string picture_;
    float rounding_;
    Color tint_;
};

}  // namespace Engine
