// The touch dispatcher of a scene.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/kit/behaviour_base.h"

namespace Tavrin::Core {

enum class TouchCheckType {
    Normal,   // gets a touch only when its area is the topmost under it
    All,      // gets every touch over its area, whatever lies on top
    Message,  // like Normal, but served only, and alone, while a message is shown
};

// A registration. It ends with its area or its receiver.
struct TouchedDataObject2D {
    Engine::Handle<Engine::TouchArea> Collider2D;
    Engine::Handle<BehaviourBase> TouchReceiver;
    // Called at the end of a touch that never reached this registration.
    std::function<void()> NotTouched;
    bool IsActive = true;
    // A touch began here and has not ended yet.
    bool IsTouchCompleted = false;
    // The current touch has reached this registration.
    bool IsTouched = false;
};

// What stays touchable under a lock. An object stands for all the areas in its subtree, also those built later.
using TouchAreaList = std::vector<Engine::Handle<Engine::Object>>;

// An area that nobody has registered swallows the touches of what lies under it, as a dialog's backdrop does.
class TouchController final : public BehaviourBase {
public:
    static inline Engine::Handle<TouchController> Instance;

    bool IsInDisableWithException = false;
    bool IsInDisableWithMessage = false;

    void Init() override { Instance = this; }

    // Registering the same area and receiver twice in a list changes nothing.
    void Register(TouchedDataObject2D registration, TouchCheckType type = TouchCheckType::Normal);

    // Message mode: only the Message list is served.
    void DisableAllTouchWithMessageException() { IsInDisableWithMessage = true; }
    void ResetMessageTouchException() { IsInDisableWithMessage = false; }

    // Exception mode: touches fall through every registered area but these.
    void DisableAllTouchWithException(TouchAreaList touchAreas);
    void AddException(const Engine::Handle<Engine::Object>& touchArea);
    void ResetTouchException();

    // Whether the modes let an area of this list have touches.
    bool Allows(const Engine::Object& object, TouchCheckType type) const;
    // The area that takes a touch at this point in design pixels; empty when there is none.
    Engine::Handle<Engine::TouchArea> TopmostAt(Engine::Vec2 point) const;
    // Every area that is on screen, enabled, and reached by a tap at the centre of its visible part.
    std::vector<Engine::Handle<Engine::TouchArea>> Targets() const;

private:
    using List = std::vector<std::shared_ptr<TouchedDataObject2D>>;
    using Hits = std::vector<Engine::Handle<Engine::TouchArea>>;

    void Frame() override;
    const List& ListOf(TouchCheckType type) const { return lists_[static_cast<int>(type)]; }
    Engine::Handle<Engine::TouchArea> Topmost(const Hits& hits) const;
    List Receivers(TouchCheckType type, const Hits& hits) const;
    void Finish(bool tellsUntouched);

    List lists_[3];
    TouchAreaList exceptions_;
};

}  // namespace Tavrin::Core

namespace Korvel {

using Tavrin::Core::TouchAreaList;
using Tavrin::Core::TouchCheckType;
using Tavrin::Core::TouchController;

}  // namespace Korvel
