// The touch dispatcher of a scene.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kit/behaviour_base.h"
#include "platform/input.h"

namespace Tavrin::Core {

enum class TouchCheckType {
    Normal,   // gets a touch only when its area is the topmost under it
    All,      // gets every touch over its area, whatever lies on top
    Message,  // like Normal, but served only, and alone, while a message is shown
};

// What the back key does while a lock is the topmost. A lock without one swallows the key, as it does the taps that
// miss its areas.
using BackAction = std::function<void()>;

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
//
// Whatever covers the screen for a while (a dialog, the menu, a message, a step of the guide, a video, a journey)
// locks it with a lock of its own. Locks are held in a stack and the topmost decides what is served, taps, the back
// key and the keyboard alike; a lock ends when its owner lifts it or dies, so that no one can lift another's. The stack
// follows the drawing: a message is drawn over the game, and a video or a journey's screen over everything, messages
// included, so their locks stay above every lock of a lower layer, however late that one came.
class TouchController final : public BehaviourBase {
public:
    static inline Engine::Handle<TouchController> Instance;

    // The back key while no lock is held: the scene's own way back.
    Engine::Signal<> OnBack;

    // Takes over the locks whose owners outlive the scene before, since what survives a load is drawn over the next.
    void Init() override;

    // Registering the same area and receiver twice in a list changes nothing.
    void Register(TouchedDataObject2D registration, TouchCheckType type = TouchCheckType::Normal);

    // Each owner holds at most one lock of each kind; locking again changes that lock where it stands.
    // Message lock: only the Message list is served.
    void DisableAllTouchWithMessageException(const Engine::Tracked& owner, BackAction back = {});
    void ResetMessageTouchException(const Engine::Tracked& owner);

    // Area lock: touches fall through every registered area but these.
    void DisableAllTouchWithException(const Engine::Tracked& owner, TouchAreaList touchAreas, BackAction back = {});
    void ResetTouchException(const Engine::Tracked& owner);

    // Cover lock, for what hides the whole game: only its own areas are served. A journey's ends when its owner dies.
    void DisableAllTouchUnderCover(const Engine::Tracked& owner, TouchAreaList touchAreas = {}, BackAction back = {});
    void ResetCover(const Engine::Tracked& owner);

    // The back key: the topmost lock's action, or with no lock the scene's own way back.
    void Back();

    // Whether the topmost lock is a message's, an area lock or a cover.
    bool IsInDisableWithMessage() const;
    bool IsInDisableWithException() const;
    bool IsUnderCover() const;
    // The owners of the living locks, from the bottom of the stack to its top.
    std::vector<const Engine::Tracked*> LockOwners() const;

    // Whether the modes let an area of this list have touches.
    bool Allows(const Engine::Object& object, TouchCheckType type) const;
    // The area that takes a touch at this point in design pixels; empty when there is none.
    Engine::Handle<Engine::TouchArea> TopmostAt(Engine::Vec2 point) const;
    // Every area that is on screen, enabled, and reached by a tap at the centre of its visible part; as though the
    // areas within `passedOver`, if given, were not there.
    std::vector<Engine::Handle<Engine::TouchArea>> Targets(const Engine::Object* passedOver = nullptr) const;

private:
    using List = std::vector<std::shared_ptr<TouchedDataObject2D>>;
    using Hits = std::vector<Engine::Handle<Engine::TouchArea>>;

    void Frame() override;
    // A key for the focused field, which takes it only while the topmost lock serves the field as it would a tap.
    void Type(const Platform::InputEvent& key) const;
    // Hands the locks whose owners outlive this scene to the dispatcher of the next.
    void Destroyed() override;
    const List& ListOf(TouchCheckType type) const { return lists_[static_cast<int>(type)]; }
    Engine::Handle<Engine::TouchArea> Topmost(const Hits& hits) const;
    List Receivers(TouchCheckType type, const Hits& hits) const;
    void Finish(bool tellsUntouched);

    // In the order in which they are drawn.
    enum class Layer { Areas, Message, Cover };

    struct Lock {
        std::shared_ptr<Engine::Detail::Life> owner;
        Layer layer = Layer::Areas;
        TouchAreaList touchAreas;
        BackAction back;

        bool IsAlive() const { return !owner->isRetired; }
        bool IsMessage() const { return layer == Layer::Message; }
    };

    void Hold(const Engine::Tracked& owner, Layer layer, TouchAreaList touchAreas, BackAction back);
    void Lift(const Engine::Tracked& owner, Layer layer);
    Lock* Find(const Engine::Tracked& owner, Layer layer);
    const Lock* Top() const;

    List lists_[3];
    std::vector<Lock> locks_;
    // Between a scene that dies and the next, which is built only then.
    static inline std::vector<Lock> carried_;
};

}  // namespace Tavrin::Core

namespace Korvel {

using Tavrin::Core::TouchAreaList;
using Tavrin::Core::TouchCheckType;
using Tavrin::Core::TouchController;

}  // namespace Korvel
