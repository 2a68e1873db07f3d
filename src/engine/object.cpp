// The object tree: ownership, activation, cloning and placement.
#include "engine/object.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/stage.h"
#include "platform/failures.h"

namespace Engine {

// Keeps a tree in which each parent owns its children, and carries changes through it. Activation
// flows down: an object is active when its own switch and its parent's state are both on, and
// Notify turns each difference into component callbacks. Layout invalidation flows up through the
// shown ancestors, and placements are composed from the root down. Destroy only retires a subtree
// and queues it, so its memory lasts until the stage frees it.
void Visual::Redraw() {
    GetObject().Redraw();
}

// The parent is set before RefreshActivation, which reads the parent's state. Callbacks run at
// once only if this object is active, so a subtree built outside the stage stays silent until its
// top is added to an active parent.
Object& Object::AddChild(std::unique_ptr<Object> child) {
    Object& added = *children_.emplace_back(std::move(child));
    added.parent_ = this;
    if (added.IsShownSelf()) InvalidateLayout();
    added.RefreshActivation();
    return added;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Must precede Notify, which finds the object through this pointer.
    added.object_ = this;
    if (auto* visual = dynamic_cast<Visual*>(&added)) {
        visuals_.push_back(visual);
        InvalidateLayout();
    }
    Notify(added);
    return added;
}

// Fills copies with pairs of original and copied lives, from which Clone redirects handles. The
// copy has no parent and so is inactive, which means that Attach and AddChild run no callbacks
// here. Retired children are left out.
std::unique_ptr<Object> Object::Copy(LifeMap& copies) const {
    auto copy = std::make_unique<Object>(Name);
    copies.emplace_back(Life().get(), copy->Life());
    copy->Clips = Clips;
    copy->layout_ = layout_;
    copy->pose_ = pose_;
    copy->isActiveSelf_ = isActiveSelf_;
    copy->isVisible_ = isVisible_;
    for (const auto& component : components_) {
        if (!component->clone_) throw std::logic_error("a component of " + Path() + " cannot be cloned");
        copies.emplace_back(component->Life().get(), copy->Attach(component->clone_(*component)).Life());
    }
    for (const auto& child : children_) {
        if (!child->IsRetired()) copy->AddChild(child->Copy(copies));
    }
    return copy;
}

std::unique_ptr<Object> Object::Clone() const {
    struct Recording {
        // While this lives, copied handles are collected in its list. The destructor ends that
        // even when Copy throws.
        Recording() { Detail::copiedHandles = &handles; }
        ~Recording() { Detail::copiedHandles = nullptr; }
        std::vector<std::shared_ptr<Detail::Life>*> handles;
    } recording;

    LifeMap copies;
    auto copy = Copy(copies);
    for (auto* handle : recording.handles) {
        // A handle to something outside the subtree finds no pair and keeps its target. One to a
        // cloned child is moved to that child's copy.
        const auto part = std::ranges::find(copies, handle->get(), &LifeMap::value_type::first);
        if (part != copies.end()) *handle = part->second;
    }
    return copy;
}

void Object::Destroy() {
    if (IsRetired()) return;
    if (!parent_) throw std::logic_error("an object without a parent is freed by its owner");
    // Comes before Retire, because SetActive does nothing on a retired object and the components
    // would miss Disabled.
    SetActive(false);
    ForEach([](Object& object) {
        object.Retire();
        for (const auto& component : object.components_) component->Retire();
    });
    Stage::Current().doomed_.emplace_back(this);
}

// An unnamed object adds neither a name nor a slash: "Menu", an unnamed row and "Play" give
// "Menu/Play".
std::string Object::Path() const {
    std::string path = parent_ ? parent_->Path() : std::string();
    if (!path.empty() && !Name.empty()) path += '/';
    return path + Name;
}

// Unnamed children are searched with the whole path, as if their children were this object's own.
// For "Menu/Play" a child named "Menu" is asked for "Play"; if it has none, the search goes on to
// later siblings, so equal names are allowed and the first full match wins.
Object* Object::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        Object* found = nullptr;
        if (child->IsRetired()) continue;
        if (child->Name.empty()) {
            found = child->Find(path);
        } else if (child->Name == path.substr(0, slash)) {
            found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        }
        if (found) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::ForEach(const std::function<void(Object&)>& visit) {
    visit(*this);
    for (const auto& child : children_) child->ForEach(visit);
}

void Object::SetActive(bool isActive) {
    if (isActiveSelf_ == isActive || IsRetired()) return;
    isActiveSelf_ = isActive;
    // Starts at the parent, since InvalidateLayout on an object just hidden would stop there and
    // its Redraw would ask for nothing.
    if (parent_) parent_->InvalidateLayout();
    RefreshActivation();
}

// Leaves activation alone, so no component is enabled or disabled.
void Object::SetVisible(bool isVisible) {
    if (isVisible_ == isVisible) return;
    isVisible_ = isVisible;
    if (parent_) parent_->InvalidateLayout();
}

bool Object::IsShown() const {
    return isActive_ && isVisible_ && (!parent_ || parent_->IsShown());
}

// The whole subtree is marked before any callback runs, since callbacks switch and add objects themselves.
void Object::RefreshActivation() {
    // These pointers outlast a callback that destroys their object, since Destroy only queues it.
    std::vector<Component*> changed;
    MarkActivation(changed);
    for (Component* component : changed) Notify(*component);
}

void Object::MarkActivation(std::vector<Component*>& changed) {
    const bool isActive = isActiveSelf_ && parent_ && parent_->isActive_;
    // The children's states derive from this one, so when it is unchanged theirs are right
    // already.
    if (isActive == isActive_) return;
    isActive_ = isActive;
    for (const auto& component : components_) changed.push_back(component.get());
    for (const auto& child : children_) child->MarkActivation(changed);
}

// Compares what the component was last told with its object's state now, so a repeated call does
// nothing. The flags are set before the callbacks, which may lead back here. If Created switches
// the object off, Enabled is not called.
void Object::Notify(Component& component) {
    const Object& object = *component.object_;
    if (object.isActive_ && !component.isCreated_) {
        component.isCreated_ = true;
        Stage::Current().Enlist(component);
        Platform::Guarded([&] { component.Created(); });
    }
    if (component.isEnabled_ == object.isActive_) return;
    component.isEnabled_ = object.isActive_;
    Platform::Guarded([&] { component.isEnabled_ ? component.Enabled() : component.Disabled(); });
}

Layout& Object::EditLayout() {
    // Invalidates before the caller writes, so changes belong right after the call. Writes through
    // a reference kept for later go unnoticed.
    InvalidateLayout();
    return layout_;
}

void Object::InvalidateLayout() {
    // A hidden object takes no room, so its ancestors are not concerned until it is shown again.
    for (Object* object = this; object; object = object->IsShownSelf() ? object->parent_ : nullptr) {
        object->box_.Invalidate();
    }
    Redraw();
}

void Object::Redraw() const {
    // An object outside the stage's tree is never active, so this works without a stage.
    if (IsShown()) Stage::Current().needsDraw_ = true;
}

Vec2 Object::Size() {
    Stage::Current().LayOut();
    return {box_.Frame().w, box_.Frame().h};
}

Placement Object::Place() {
    // The recursion ends at the root, whose LayOut arranges the whole tree before any PlaceIn
    // reads a frame.
    return parent_ ? PlaceIn(parent_->Place()) : Stage::Current().LayOut();
}

Placement Object::PlaceIn(const Placement& parent) const {
    const Rect& frame = box_.Frame();
    // The frame is measured from the parent's top left corner, but scaling and turning go about
    // its centre. In a parent of 200 by 100 centred at (500, 300) with scale 2, a frame centred at
    // (150, 50) is 50 off centre, hence 100, and lands at (600, 300). A parent turned by 90
    // degrees puts it at (500, 400).
    Vec2 fromCentre = frame.Centre() + pose_.offset - parent.Size * 0.5f;
    fromCentre = {fromCentre.x * parent.Scale.x, fromCentre.y * parent.Scale.y};
    if (parent.Rotation != 0) {
        const float angle = parent.Rotation * std::numbers::pi_v<float> / 180;
        fromCentre = {fromCentre.x * std::cos(angle) - fromCentre.y * std::sin(angle),
                      fromCentre.x * std::sin(angle) + fromCentre.y * std::cos(angle)};
    }
    // Size stays unscaled and the scale is handed on beside it, so that children can measure from
    // the unscaled size.
    return {.Centre = parent.Centre + fromCentre,
            .Size = {frame.w, frame.h},
            .Scale = {parent.Scale.x * pose_.scale.x, parent.Scale.y * pose_.scale.y},
            .Rotation = parent.Rotation + pose_.rotation,
            .Opacity = parent.Opacity * pose_.opacity,
            .Clip = parent_ && parent_->Clips ? parent.VisibleBounds() : parent.Clip,
            .Muted = pose_.muted ? pose_.muted : parent.Muted};
}

}  // namespace Engine
