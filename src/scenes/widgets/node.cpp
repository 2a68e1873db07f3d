// Nodes and the plain containers.
#include "scenes/widgets/node.h"

#include <stdexcept>

#include "engine/shapes.h"
#include "engine/text_mesh.h"
#include "scenes/widgets/theme.h"

namespace Korvel::Scenes {
namespace {

// Bind throws when the node has no text mesh, so the text setters below fail at once on a wrong
// node instead of doing nothing.
Engine::TextStyle& StyleOf(const Node& node) {
    Handle<Engine::TextMesh> text;
    node.Bind(text);
    return text->EditStyle();
}

}  // namespace

// Copies of a Node share one owner slot, so they all edit the same object. `object_` is read from
// `owner_`, which must therefore be declared before it.
Node::Node(std::string name)
    : owner_(std::make_shared<std::unique_ptr<Engine::Object>>(std::make_unique<Engine::Object>(std::move(name)))),
      object_(owner_->get()) {}

// Moving out empties the slot that all copies share, so a second parent is caught whichever copy
// it is given. `object_` still points at the object, which is why a node can be edited after it
// has been placed, for as long as its tree lives.
std::unique_ptr<Engine::Object> Node::Release() const {
    if (!*owner_) throw std::logic_error("the node " + object_->Path() + " has two parents");
    return std::move(*owner_);
}

void Node::ThrowUnbound() const {
    throw std::logic_error("the node \"" + object_->Path() + "\" lacks the component that it is bound for");
}

const Node& Node::Named(std::string name) const {
    object_->Name = std::move(name);
    return *this;
}

// Adds to the children already there, so it can be called in steps. The nodes passed in are
// released to this object and cannot be held elsewhere.
const Node& Node::Holds(const std::vector<Node>& children) const {
    for (const Node& child : children) object_->AddChild(child.Release());
    return *this;
}

const Node& Node::Inactive() const {
    object_->SetActive(false);
    return *this;
}

// Sets the standard gap as well, so a Gap of your own must come after this call, as in
// `Row(children).Gap(8)`. AsColumn does the same.
const Node& Node::AsRow() const {
    object_->EditLayout().Flow = Engine::Flow::Row;
    Gap(Metrics::Gap);
    return *this;
}

const Node& Node::AsColumn() const {
    object_->EditLayout().Flow = Engine::Flow::Column;
    Gap(Metrics::Gap);
    return *this;
}

const Node& Node::Gap(float gap) const {
    object_->EditLayout().Gap = gap;
    return *this;
}

const Node& Node::Pad(Engine::Insets insets) const {
    object_->EditLayout().Padding = insets;
    return *this;
}

const Node& Node::Justify(Align align) const {
    object_->EditLayout().Justify = align;
    return *this;
}

const Node& Node::Clipped() const {
    object_->Clips = true;
    return *this;
}

const Node& Node::Width(float width) const {
    object_->EditLayout().Width = width;
    return *this;
}

const Node& Node::Height(float height) const {
    object_->EditLayout().Height = height;
    return *this;
}

const Node& Node::MinWidth(float width) const {
    object_->EditLayout().MinWidth = width;
    return *this;
}

const Node& Node::MinHeight(float height) const {
    object_->EditLayout().MinHeight = height;
    return *this;
}

const Node& Node::Grow(float share) const {
    object_->EditLayout().Grow = share;
    return *this;
}

const Node& Node::AlignX(Align align) const {
    object_->EditLayout().AlignX = align;
    return *this;
}

const Node& Node::AlignY(Align align) const {
    object_->EditLayout().AlignY = align;
    return *this;
}

const Node& Node::Floating() const {
    object_->EditLayout().IsFloating = true;
    return *this;
}

const Node& Node::Offset(float x, float y) const {
    object_->SetOffset({x, y});
    return *this;
}

// Each call adds one more panel and replaces none. Calling it twice lays the second colour over
// the first, an order that cards and bars depend on.
const Node& Node::Fill(Engine::Color color, Engine::Corners corners) const {
    Add<Engine::Panel>(Engine::Panel::Style{.Fill = color, .Corners = corners});
    return *this;
}

const Node& Node::Outline(Engine::Color color, float radius, float width) const {
    Add<Engine::Panel>(Engine::Panel::Style{.Fill = color, .Corners = radius, .Stroke = width});
    return *this;
}

// Adds a touch area only if there is none, so a row and the list code around it may both ask for
// it.
const Node& Node::Touchable() const {
    if (!object_->Get<Engine::TouchArea>()) Add<Engine::TouchArea>();
    return *this;
}

// A sprite is tinted first; the text colour is changed only when there is no sprite. A node with
// neither throws.
const Node& Node::Colored(Engine::Color color) const {
    if (auto* sprite = object_->Get<Engine::Sprite>()) {
        sprite->SetTint(color);
    } else {
        StyleOf(*this).Color = color;
    }
    return *this;
}

const Node& Node::TextAlign(Align align) const {
    StyleOf(*this).Alignment = align;
    return *this;
}

const Node& Node::Lines(int most) const {
    StyleOf(*this).MaxLines = most;
    return *this;
}

// Sets no flow, so the children keep the layout's default one, unlike in a row, column or grid.
Node Stack(const Nodes& children) {
    return Node().Holds(children);
}

Node Row(const Nodes& children) {
    return Node().AsRow().Holds(children);
}

Node Column(const Nodes& children) {
    return Node().AsColumn().Holds(children);
}

// Flow and column count have no chained setter here, so they are written through the layout before
// the gap and children.
Node Grid(int columns, const Nodes& children) {
    Node grid;
    grid->EditLayout().Flow = Engine::Flow::Grid;
    grid->EditLayout().Columns = columns;
    return grid.Gap(Metrics::Gap).Holds(children);
}

// An empty node whose grow share takes up spare room, which pushes its neighbours apart.
Node Spacer() {
    return Node().Grow();
}

}  // namespace Korvel::Scenes
