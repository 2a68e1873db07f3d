// Text that is already in visual order, fitted to its object's box.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/layout.h"
#include "engine/visual.h"

namespace Engine {

struct TextStyle {
    float Size = 24;
    FontWeight Weight = FontWeight::Medium;
    Engine::Color Color;
    // Start is the right.
    Align Alignment = Align::Start;
    // A line that is too long breaks at blanks while it has lines left, and only then shrinks.
    int MaxLines = 1;
    float MinSize = 17;
};

class TextMesh final : public Visual {
public:
    explicit TextMesh(TextStyle style, std::string text = {}) : style_(style), text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const TextStyle& Style() const { return style_; }
    TextStyle& EditStyle();
    void SetColor(Color color) { Change(style_.Color, color); }

    // False when the text leaves its box even at the smallest size, or lacks a glyph.
    bool Fits();
    // The lines as they are drawn, from the top.
    std::vector<std::string> Lines();
    // The part of the box that the letters cover, in design pixels.
    Rect InkBounds();

    void Draw(const Painter& painter) override;
    float NaturalWidth() override;
    float LeastWidth() override;
    float HeightFor(float width) override;

private:
    struct Line {
        std::string text;
        float width = 0;
    };
    struct Block {
        Vec2 box;
        float size = 0;
        std::vector<Line> lines;
        bool fits = true;

        float Height() const;
        float Width() const;
    };

    const Block& Fit(Vec2 box);
    Block Break(float size, float width) const;
    float LeftEdge(float width, float boxWidth) const;

    TextStyle style_;
    std::string text_;
    std::optional<Block> block_;
};

}  // namespace Engine
