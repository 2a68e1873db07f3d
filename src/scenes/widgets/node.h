// The notation that screens are declared in: nested nodes, each an object under construction.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "kit/behaviour_base.h"

namespace Korvel::Scenes {

using Engine::Align;

// Copies refer to the same object, which the first parent that it is given to takes over. Every setter returns the
// node. Scripts keep handles, never nodes.
class Node {
public:
    explicit Node(std::string name = {});

    Engine::Object& operator*() const { return *object_; }
    Engine::Object* operator->() const { return &*object_; }
    // Gives the object up to a parent or to the stage.
    std::unique_ptr<Engine::Object> Release() const;

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object_->Add<T>(std::forward<Args>(args)...);
    }

    // Points a script's field at this object, or at the first component of the field's type in its subtree.
    template <class T>
    const Node& Bind(Handle<T>& field) const {
        if constexpr (std::is_same_v<T, Engine::Object>) {
            field = object_;
        } else {
            field = object_->GetInChildren<T>();
            if (!field) ThrowUnbound();
        }
        return *this;
    }

    const Node& Named(std::string name) const;
    const Node& Holds(const std::vector<Node>& children) const;
    const Node& Inactive() const;

    // As a parent.
    const Node& AsRow() const;
    const Node& AsColumn() const;
    const Node& Gap(float gap) const;
    const Node& Pad(float all) const { return Pad(all, all); }
    const Node& Pad(float horizontal, float vertical) const {
        return Pad({vertical, horizontal, vertical, horizontal});
    }
    const Node& Pad(Engine::Insets insets) const;
    const Node& Justify(Align align) const;
    const Node& Clipped() const;

    // As a child.
    const Node& Width(float width) const;
    const Node& Height(float height) const;
    const Node& Size(float side) const { return Width(side).Height(side); }
    const Node& MinWidth(float width) const;
    const Node& MinHeight(float height) const;
    const Node& Grow(float share = 1) const;
    const Node& AlignX(Align align) const;
    const Node& AlignY(Align align) const;
    const Node& AtRight() const { return AlignX(Align::Start); }
    const Node& AtLeft() const { return AlignX(Align::End); }
    const Node& AtTop() const { return AlignY(Align::Start); }
    const Node& AtBottom() const { return AlignY(Align::End); }
    const Node& Centred() const { return AlignX(Align::Centre).AlignY(Align::Centre); }
    const Node& Floating() const;
    const Node& Offset(float x, float y) const;

    // Its own look, drawn under its children.
    const Node& Fill(Engine::Color color, Engine::Corners corners = {}) const;
    const Node& Outline(Engine::Color color, float radius, float width = 3) const;
    // Gives it a touch area. Unless a script registers that, it only swallows touches.
    const Node& Touchable() const;

    // For a text, or the tint of a picture.
    const Node& Colored(Engine::Color color) const;
    // For a text.
    const Node& TextAlign(Align align) const;
    const Node& TextCentred() const { return TextAlign(Align::Centre); }
    const Node& Lines(int most) const;

private:
    [[noreturn]] void ThrowUnbound() const;

    std::shared_ptr<std::unique_ptr<Engine::Object>> owner_;
    Handle<Engine::Object> object_;
};

using Nodes = std::vector<Node>;

// Children lie on top of one another, the last topmost, and are stretched over the box unless they say otherwise.
Node Stack(const Nodes& children = {});
// From right to left, centred vertically.
Node Row(const Nodes& children = {});
// From top to bottom, stretched across.
Node Column(const Nodes& children = {});
Node Grid(int columns, const Nodes& children = {});
// Takes the spare room of a row or column.
Node Spacer();

}  // namespace Korvel::Scenes
