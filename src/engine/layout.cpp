// Measures and places objects: widths first, then the heights that those widths give.
#include "engine/layout.h"

#include <algorithm>
#include <vector>

#include "engine/object.h"
#include "engine/visual.h"

namespace Engine {
namespace {

// Slack in design pixels, so that rounding in the sums is not reported as an overflow.
constexpr float Tolerance = 0.5f;

// Auto depends on the size: an object of fixed size is centred, since it cannot stretch, and
// others take the caller's fallback.
Align Resolve(Align align, bool isFixed, Align fallback) {
    if (align != Align::Auto) return align;
    return isFixed ? Align::Centre : fallback;
}

// The distance from the starting edge at which `spare` room leaves an object.
float Lead(Align align, float spare) {
    if (align == Align::Centre) return spare / 2;
    return align == Align::End ? spare : 0;
}

}  // namespace

// Works on the shown children of one object.
class LayoutBox::Arranger {
public:
    // Children that are not shown enter neither list, so they use up no room and no gap. Floating
    // ones are left out of all measuring and matter in Place alone.
    explicit Arranger(Object& parent) : layout_(parent.GetLayout()) {
        for (const auto& child : parent.Children()) {
            if (child->IsShownSelf()) (child->GetLayout().IsFloating ? floating_ : flowing_).push_back(child.get());
        }
    }

    // The measure is passed in so that NaturalWidth and LeastWidth share these rules. Either one
    // calls itself on the children and so walks down the whole subtree.
    float ContentWidth(float (LayoutBox::*widthOf)()) const {
        float sum = 0;
        float widest = 0;
        for (Object* child : flowing_) {
            const float width = (child->Box().*widthOf)();
            sum += width;
            widest = std::max(widest, width);
        }
        if (layout_.Flow == Flow::Row) return sum + Gaps(flowing_.size());
        // Columns are equally wide, so the widest child sets them all: 3 columns, a widest child
        // of 100 and a gap of 10 give 320.
        if (layout_.Flow == Flow::Grid) return widest * static_cast<float>(layout_.Columns) + Gaps(layout_.Columns);
        return widest;
    }

    float ContentHeight(float width) const {
        const std::vector<Vec2> sizes = Sizes(width);
        float sum = 0;
        for (const Vec2 size : sizes) sum += size.y;
        if (layout_.Flow == Flow::Column) return sum + Gaps(sizes.size());
        if (layout_.Flow != Flow::Grid) return Tallest(sizes);
        // Rounds up, so 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        const std::size_t rows = (sizes.size() + layout_.Columns - 1) / layout_.Columns;
        return Tallest(sizes) * static_cast<float>(rows) + Gaps(rows);
    }

    // Returns whether everything had room.
    bool Place(Vec2 size) const {
        const Insets& padding = layout_.Padding;
        const Rect inner{padding.Left, padding.Top, std::max(0.0f, size.x - padding.Horizontal()),
                         std::max(0.0f, size.y - padding.Vertical())};
        // Floating children get the full box without padding, and whether they fit does not count.
        for (Object* child : floating_) PlaceIn(*child, {0, 0, size.x, size.y}, Align::Stretch);
        switch (layout_.Flow) {
            case Flow::Row:
                return PlaceRow(inner);
            case Flow::Column:
                return PlaceColumn(inner);
            case Flow::Grid:
                return PlaceGrid(inner);
            case Flow::Stack:
                break;
        }
        bool fits = true;
        // The &= still places the remaining children after one did not fit, which && would skip.
        for (Object* child : flowing_) fits &= PlaceIn(*child, inner, Align::Stretch);
        return fits;
    }

private:
    // The test also keeps an unsigned count of zero from wrapping around in the subtraction.
    float Gaps(std::size_t count) const { return count > 1 ? layout_.Gap * static_cast<float>(count - 1) : 0; }
    float CellWidth(float width) const { return (width - Gaps(layout_.Columns)) / static_cast<float>(layout_.Columns); }

    static float Tallest(const std::vector<Vec2>& sizes) {
        float tallest = 0;
        for (const Vec2 size : sizes) tallest = std::max(tallest, size.y);
        return tallest;
    }

    static float WidthIn(Object& child, float room) {
        const Layout& layout = child.GetLayout();
        if (layout.Width) return *layout.Width;
        if (Resolve(layout.AlignX, false, Align::Stretch) == Align::Stretch) return room;
        return std::min(room, child.Box().NaturalWidth());
    }

    // Growing children share what the others leave. When room is short, the others give what their texts can spare.
    std::vector<float> RowWidths(float width) const {
        // A fixed Width wins over Grow.
        const auto grows = [](Object* child) { return child->GetLayout().Grow > 0 && !child->GetLayout().Width; };
        float spare = width - Gaps(flowing_.size());
        float grow = 0;
        for (Object* child : flowing_) {
            // Growing children claim just their minimum at first, so a negative spare means that
            // the others have to shrink.
            spare -= grows(child) ? child->GetLayout().MinWidth : child->Box().NaturalWidth();
            if (grows(child)) grow += child->GetLayout().Grow;
        }
        const auto slack = [&](Object* child) {
            return spare >= 0 || grows(child) ? 0 : child->Box().NaturalWidth() - child->Box().LeastWidth();
        };
        float allSlack = 0;
        for (Object* child : flowing_) allSlack += slack(child);
        // With 30 missing and 60 of slack in all, each child gives half of its own slack. The cap
        // at 1 stops them at their least width, even if the row then still overflows.
        const float squeeze = allSlack > 0 ? std::min(1.0f, -spare / allSlack) : 0;

        std::vector<float> widths;
        for (Object* child : flowing_) {
            const Layout& layout = child->GetLayout();
            // With 90 to spare, a minimum of 50 and Grow values of 1 and 2, the widths become 80
            // and 110. When room is short, growing children stay at their minimum.
            widths.push_back(grows(child) ? layout.MinWidth + std::max(0.0f, spare) * layout.Grow / grow
                                          : child->Box().NaturalWidth() - slack(child) * squeeze);
        }
        return widths;
    }

    std::vector<Vec2> Sizes(float width) const {
        const std::vector<float> rowWidths = layout_.Flow == Flow::Row ? RowWidths(width) : std::vector<float>{};
        const float room = layout_.Flow == Flow::Grid ? CellWidth(width) : width;
        std::vector<Vec2> sizes;
        for (Object* child : flowing_) {
            // One size is added per child, so the count so far is the index of the current child.
            const float childWidth = rowWidths.empty() ? WidthIn(*child, room) : rowWidths[sizes.size()];
            sizes.push_back({childWidth, child->Box().HeightFor(childWidth)});
        }
        return sizes;
    }

    // Gives the child its place in a cell. In a row the cell's width is already the child's.
    static bool PlaceIn(Object& child, const Rect& cell, Align vertical, bool takesWidth = false) {
        const Layout& layout = child.GetLayout();
        const float width = takesWidth ? cell.w : WidthIn(child, cell.w);
        const Align alignX = Resolve(layout.AlignX, layout.Width.has_value(), Align::Stretch);
        const Align alignY =
            layout.IsScrolled ? Align::Start : Resolve(layout.AlignY, layout.Height.has_value(), vertical);
        // A stretched child fills its cell; any other takes the height that its final width gives,
        // so the width must be settled first.
        float height = alignY == Align::Stretch && !layout.Height ? cell.h : child.Box().HeightFor(width);
        if (!layout.Height && !layout.IsScrolled) height = std::min(height, cell.h);
        // Horizontal positions count from the right edge, so Start means right: a child 100 wide
        // in a cell from 0 to 300 lands at 200.
        child.Box().Arrange({cell.Right() - width - Lead(alignX, cell.w - width),
                             cell.y + Lead(alignY, cell.h - height), width, height});
        // A height that is neither fixed nor scrolled was capped above, so on that axis a fixed
        // Height alone can fail the test.
        return width <= cell.w + Tolerance && (layout.IsScrolled || height <= cell.h + Tolerance);
    }

    bool PlaceRow(const Rect& inner) const {
        const std::vector<float> widths = RowWidths(inner.w);
        float spare = inner.w - Gaps(widths.size());
        for (const float width : widths) spare -= width;
        bool fits = spare >= -Tolerance;
        // The first child goes rightmost. Clamping the spare room keeps that child at the right
        // edge when the row is too wide, so the excess runs out on the left.
        float right = inner.Right() - Lead(layout_.Justify, std::max(0.0f, spare));
        for (std::size_t i = 0; i < widths.size(); ++i) {
            fits &= PlaceIn(*flowing_[i], {right - widths[i], inner.y, widths[i], inner.h}, Align::Centre, true);
            right -= widths[i] + layout_.Gap;
        }
        return fits;
    }

    bool PlaceColumn(const Rect& inner) const {
        std::vector<Vec2> sizes = Sizes(inner.w);
        const auto spare = [&] {
            float left = inner.h - Gaps(sizes.size());
            for (const Vec2 size : sizes) left -= size.y;
            return left;
        };
        // Spare room is shared by Grow; missing room is taken from the growing children by their heights.
        const float change = spare();
        // With 30 missing and two growing children of heights 100 and 50 and minimums 40 and 20,
        // the weights are 60 and 30, so they shrink to 80 and 40.
        const auto weight = [&](std::size_t i) {
            const Layout& layout = flowing_[i]->GetLayout();
            if (layout.Grow == 0 || layout.Height) return 0.0f;
            return change >= 0 ? layout.Grow : sizes[i].y - layout.MinHeight;
        };
        float total = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i) total += weight(i);
        // Without any weight there is nothing to share and the division by total must not run. The
        // change and total were fixed beforehand, so heights already altered do not disturb later
        // shares.
        for (std::size_t i = 0; total > 0 && i < sizes.size(); ++i) {
            sizes[i].y = std::max(flowing_[i]->GetLayout().MinHeight, sizes[i].y + change * weight(i) / total);
        }

        // Measured anew, because the loop above has changed the heights.
        bool fits = spare() >= -Tolerance;
        float top = inner.y + Lead(layout_.Justify, std::max(0.0f, spare()));
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            fits &= PlaceIn(*flowing_[i], {inner.x, top, inner.w, sizes[i].y}, Align::Stretch);
            top += sizes[i].y + layout_.Gap;
        }
        return fits;
    }

    bool PlaceGrid(const Rect& inner) const {
        // All rows are as high as the tallest child, measured at the width of a cell.
        const Vec2 cell{CellWidth(inner.w), Tallest(Sizes(inner.w))};
        bool fits = ContentHeight(inner.w) <= inner.h + Tolerance;
        for (std::size_t i = 0; i < flowing_.size(); ++i) {
            const std::size_t row = i / layout_.Columns;
            // Columns fill from the right: with 3 columns, child 4 lands in row 1, one column in
            // from the right edge.
            const float right = inner.Right() - static_cast<float>(i % layout_.Columns) * (cell.x + layout_.Gap);
            const float top = inner.y + static_cast<float>(row) * (cell.y + layout_.Gap);
            fits &= PlaceIn(*flowing_[i], {right - cell.x, top, cell.x, cell.y}, Align::Stretch);
        }
        return fits;
    }

    // Borrowed from the parent, as are the child pointers, so an Arranger must not outlive a
    // change to the tree. The box builds a new one for each measuring or placing.
    const Layout& layout_;
    std::vector<Object*> flowing_;
    std::vector<Object*> floating_;
};

// Clears this box alone; a parent's cached sizes stay until it is invalidated too. The next
// Arrange then places the children again even if the frame is the same.
void LayoutBox::Invalidate() {
    naturalWidth_.reset();
    measured_.reset();
    isArranged_ = false;
}

float LayoutBox::NaturalWidth() {
    const Layout& layout = owner_.GetLayout();
    if (layout.Width) return *layout.Width;
    if (!naturalWidth_) {
        float content = Arranger(owner_).ContentWidth(&LayoutBox::NaturalWidth);
        // Visuals share the box with the children, so the wider of the two counts, not their sum.
        for (Visual* visual : owner_.Visuals()) content = std::max(content, visual->NaturalWidth());
        naturalWidth_ = std::max(layout.MinWidth, content + layout.Padding.Horizontal());
    }
    return *naturalWidth_;
}

// Unlike the natural width this is not cached, so every call walks the subtree again.
float LayoutBox::LeastWidth() {
    const Layout& layout = owner_.GetLayout();
    if (layout.Width) return *layout.Width;
    float content = Arranger(owner_).ContentWidth(&LayoutBox::LeastWidth);
    for (Visual* visual : owner_.Visuals()) content = std::max(content, visual->LeastWidth());
    return std::max(layout.MinWidth, content + layout.Padding.Horizontal());
}

float LayoutBox::HeightFor(float width) {
    const Layout& layout = owner_.GetLayout();
    if (layout.Height) return *layout.Height;
    // Remembers the result for one width only; asking for another measures again and replaces it.
    if (!measured_ || measured_->x != width) {
        const float inner = std::max(0.0f, width - layout.Padding.Horizontal());
        float content = Arranger(owner_).ContentHeight(inner);
        for (Visual* visual : owner_.Visuals()) content = std::max(content, visual->HeightFor(inner));
        measured_ = Vec2{width, std::max(layout.MinHeight, content + layout.Padding.Vertical())};
    }
    return measured_->y;
}

void LayoutBox::Arrange(const Rect& frame) {
    const bool isResized = frame.w != frame_.w || frame.h != frame_.h;
    frame_ = frame;
    // Children are placed relative to this box's own corner, so a box that merely moves can keep
    // their frames.
    if (isArranged_ && !isResized) return;
    overflows_ = !Arranger(owner_).Place({frame.w, frame.h});
    isArranged_ = true;
}

}  // namespace Engine
