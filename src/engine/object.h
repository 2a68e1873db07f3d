// A node of a scene's tree: a name, a box, a transform, components and children.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/layout.h"
#include "engine/visual.h"

namespace Engine {

// A parent owns its children and draws them after itself, in order. Everything else holds a Handle.
class Object final : public Tracked {
public:
    explicit Object(std::string name = {}) : Name(std::move(name)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects that only arrange others have no name and do not appear in paths.
    std::string Name;
    // Cuts the children off at this object's edges, for touches as well as for drawing.
    bool Clips = false;

    Object* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    Object& AddChild(std::unique_ptr<Object> child);
    // A copy of the whole subtree, outside any scene. Its handles into the subtree point at the copy's own parts.
    std::unique_ptr<Object> Clone() const;
    // At once the subtree leaves the screen and its subscriptions and routines end; it is freed when the frame ends.
    void Destroy();

    // The names from the scene's root down, joined by "/".
    std::string Path() const;
    // The descendant at a path of names relative to this object, or null.
    Object* Find(std::string_view path);
    bool IsWithin(const Object& ancestor) const;
    // Visits the subtree, parents first. The visitor may not add or free objects.
    void ForEach(const std::function<void(Object&)>& visit);

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        if constexpr (std::is_copy_constructible_v<T>) {
            component->clone_ = [](const Component& from) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(from));
            };
        }
        // Only components that override Frame are visited on every frame.
        component->wantsFrames_ = !requires {
            requires std::same_as<decltype(&T::Frame), void (Component::*)()>;
        };
        return static_cast<T&>(Attach(std::move(component)));
    }

    // The first component of a type on this object, in its subtree, or on it or an ancestor; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    const std::vector<Visual*>& Visuals() const { return visuals_; }

    // An inactive subtree is not drawn, touched or laid out, and its components get no frames.
    void SetActive(bool isActive);
    bool IsActiveSelf() const { return isActiveSelf_; }
    bool IsActive() const { return isActive_; }
    // An invisible subtree is off the screen likewise, but its components keep running.
    void SetVisible(bool isVisible);
    bool IsShownSelf() const { return isActiveSelf_ && isVisible_; }
    bool IsShown() const;

    const Layout& GetLayout() const { return layout_; }
    Layout& EditLayout();
    LayoutBox& Box() { return box_; }
    void InvalidateLayout();
    void Redraw() const;

    // The transform moves the subtree after layout, about this object's centre. Only pictures turn their own faces.
    Vec2 Offset() const { return pose_.offset; }
    Vec2 Scale() const { return pose_.scale; }
    float Rotation() const { return pose_.rotation; }
    float Opacity() const { return pose_.opacity; }
    void SetOffset(Vec2 offset) { Change(pose_.offset, offset); }
    void SetScale(Vec2 scale) { Change(pose_.scale, scale); }
    void SetRotation(float degreesClockwise) { Change(pose_.rotation, degreesClockwise); }
    void SetOpacity(float opacity) { Change(pose_.opacity, opacity); }
    // Draws the subtree's texts in this colour and its pictures in grey.
    void SetMuted(std::optional<Color> textColor) { Change(pose_.muted, textColor); }

    // These lay the scene out first if it has changed. They are meaningful only for a shown object.
    Vec2 Size();
    Placement Place();
    Rect Bounds() { return Place().Bounds(); }
    Placement PlaceIn(const Placement& parent) const;

private:
    friend class Stage;

    struct Pose {
        Vec2 offset;
        Vec2 scale{1, 1};
        float rotation = 0;
        float opacity = 1;
        std::optional<Color> muted;
    };
    using LifeMap = std::vector<std::pair<const Detail::Life*, std::shared_ptr<Detail::Life>>>;

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Redraw();
    }

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Copy(LifeMap& copies) const;
    void RefreshActivation();
    void MarkActivation(std::vector<Component*>& changed);
    static void Notify(Component& component);

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Visual*> visuals_;
    std::vector<std::unique_ptr<Object>> children_;
    Layout layout_;
    LayoutBox box_{*this};
    Pose pose_;
    bool isActiveSelf_ = true;
    bool isActive_ = false;
    bool isVisible_ = true;
};

}  // namespace Engine
