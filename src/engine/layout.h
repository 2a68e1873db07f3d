// How an object is sized and how it places its children. Everything runs right to left.
#pragma once

#include <optional>

#include "engine/types.h"

namespace Engine {

class Object;

enum class Flow {
    Stack,   // children lie on top of one another
    Row,     // from right to left
    Column,  // from top to bottom
    Grid,    // rows of equal cells
};

// Start is the right or the top. Auto stretches, but centres what has a fixed size and the children of a row.
enum class Align { Auto, Stretch, Start, Centre, End };

struct Insets {
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    float Left = 0;

    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }
};

struct Layout {
    // As a parent.
    Engine::Flow Flow = Flow::Stack;
    int Columns = 1;
    float Gap = 0;
    Insets Padding;
    // Where the children of a row or column gather when they leave room.
    Align Justify = Align::Start;

    // As a child. Without a size an object is as large as its content.
    std::optional<float> Width;
    std::optional<float> Height;
    float MinWidth = 0;
    float MinHeight = 0;
    // The share of a row's or column's spare room. In a column it also gives way when room is short.
    float Grow = 0;
    Align AlignX = Align::Auto;
    Align AlignY = Align::Auto;
    // Lies over the parent's whole box, padding included, and takes no room in it.
    bool IsFloating = false;
    // May be taller than its parent, which scrolls it.
    bool IsScrolled = false;
};

// An object's measured sizes and its place in its parent, kept until something in it changes.
class LayoutBox {
public:
    explicit LayoutBox(Object& owner) : owner_(owner) {}

    const Rect& Frame() const { return frame_; }
    // Whether the children need more room than they were given.
    bool Overflows() const { return overflows_; }

    void Invalidate();
    void Arrange(const Rect& frame);

private:
    class Arranger;

    float NaturalWidth();
    float LeastWidth();
    float HeightFor(float width);

    Object& owner_;
    Rect frame_;
    std::optional<float> naturalWidth_;
    // The last answer of HeightFor, as a width and its height.
    std::optional<Vec2> measured_;
    bool isArranged_ = false;
    bool overflows_ = false;
};

}  // namespace Engine
