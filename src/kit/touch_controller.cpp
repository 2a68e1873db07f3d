// Turns the frame's touch into calls of the registered receivers.
#include "kit/touch_controller.h"

#include <algorithm>
#include <utility>

#include "engine/stage.h"
#include "engine/text_entry.h"
#include "platform/failures.h"

namespace Tavrin::Core {

using Engine::Handle;
using Engine::TouchArea;
using Engine::TouchPhase;

namespace {

constexpr TouchCheckType ServingOrder[] = {TouchCheckType::All, TouchCheckType::Normal, TouchCheckType::Message};

bool IsAlive(const TouchedDataObject2D& registration) {
    return registration.Collider2D.IsAlive() && registration.TouchReceiver.IsAlive();
}

}  // namespace

void TouchController::Init() {
    std::ranges::copy_if(std::exchange(carried_, {}), back_inserter(locks_), &Lock::IsAlive);
    if (Instance.IsAlive()) std::ranges::copy_if(Instance->locks_, back_inserter(locks_), &Lock::IsAlive);
    Instance = this;
}

// What this scene owned has retired by now, so the living locks belong to what is kept across the load.
void TouchController::Destroyed() {
    if (Instance.Get() == this) std::ranges::copy_if(locks_, back_inserter(carried_), &Lock::IsAlive);
}

void TouchController::Register(TouchedDataObject2D registration, TouchCheckType type) {
    List& list = lists_[static_cast<int>(type)];
    std::erase_if(list, [](const auto& entry) { return !IsAlive(*entry); });
    const bool isKnown = std::ranges::any_of(list, [&](const auto& entry) {
        return entry->Collider2D == registration.Collider2D && entry->TouchReceiver == registration.TouchReceiver;
    });
    if (!isKnown) list.push_back(std::make_shared<TouchedDataObject2D>(std::move(registration)));
}

void TouchController::DisableAllTouchWithMessageException(const Engine::Tracked& owner, BackAction back) {
    Hold(owner, Layer::Message, {}, std::move(back));
}

void TouchController::ResetMessageTouchException(const Engine::Tracked& owner) {
    Lift(owner, Layer::Message);
}

void TouchController::DisableAllTouchWithException(const Engine::Tracked& owner, TouchAreaList touchAreas,
                                                   BackAction back) {
    Hold(owner, Layer::Areas, std::move(touchAreas), std::move(back));
}

void TouchController::ResetTouchException(const Engine::Tracked& owner) {
    Lift(owner, Layer::Areas);
}

void TouchController::DisableAllTouchUnderCover(const Engine::Tracked& owner, TouchAreaList touchAreas,
                                                BackAction back) {
    Hold(owner, Layer::Cover, std::move(touchAreas), std::move(back));
}

void TouchController::ResetCover(const Engine::Tracked& owner) {
    Lift(owner, Layer::Cover);
}

// A new lock goes on top of its layer, under those of the layers drawn over it.
void TouchController::Hold(const Engine::Tracked& owner, Layer layer, TouchAreaList touchAreas, BackAction back) {
    if (Lock* lock = Find(owner, layer)) {
        lock->touchAreas = std::move(touchAreas);
        lock->back = std::move(back);
        return;
    }
    const auto place = std::ranges::find_if(locks_, [layer](const Lock& lock) { return lock.layer > layer; });
    locks_.insert(place, Lock{owner.Life(), layer, std::move(touchAreas), std::move(back)});
}

void TouchController::Lift(const Engine::Tracked& owner, Layer layer) {
    std::erase_if(locks_, [&](const Lock& lock) {
        return !lock.IsAlive() || (lock.owner == owner.Life() && lock.layer == layer);
    });
}

TouchController::Lock* TouchController::Find(const Engine::Tracked& owner, Layer layer) {
    std::erase_if(locks_, [](const Lock& lock) { return !lock.IsAlive(); });
    const auto lock =
        std::ranges::find_if(locks_, [&](const Lock& one) { return one.owner == owner.Life() && one.layer == layer; });
    return lock == locks_.end() ? nullptr : &*lock;
}

const TouchController::Lock* TouchController::Top() const {
    const auto top = std::ranges::find_if(locks_.rbegin(), locks_.rend(), &Lock::IsAlive);
    return top == locks_.rend() ? nullptr : &*top;
}

bool TouchController::IsInDisableWithMessage() const {
    const Lock* top = Top();
    return top && top->layer == Layer::Message;
}

bool TouchController::IsInDisableWithException() const {
    const Lock* top = Top();
    return top && top->layer == Layer::Areas;
}

bool TouchController::IsUnderCover() const {
    const Lock* top = Top();
    return top && top->layer == Layer::Cover;
}

std::vector<const Engine::Tracked*> TouchController::LockOwners() const {
    std::vector<const Engine::Tracked*> owners;
    for (const Lock& lock : locks_) {
        if (lock.IsAlive()) owners.push_back(lock.owner->target);
    }
    return owners;
}

bool TouchController::Allows(const Engine::Object& object, TouchCheckType type) const {
    const Lock* top = Top();
    if (!top || top->IsMessage() || type == TouchCheckType::Message) {
        return (top && top->IsMessage()) == (type == TouchCheckType::Message);
    }
    // An area lock and a cover alike serve only their own areas: the video panel's cover names its panel, and a
    // journey's names none.
    return std::ranges::any_of(
        top->touchAreas, [&](const auto& touchArea) { return touchArea.IsAlive() && object.IsWithin(*touchArea); });
}

Handle<TouchArea> TouchController::Topmost(const Hits& hits) const {
    const auto isLockedOut = [this](const Handle<TouchArea>& area, TouchCheckType type) {
        return !Allows(area->GetObject(), type) &&
               std::ranges::any_of(ListOf(type), [&](const auto& entry) { return entry->Collider2D == area; });
    };
    for (const auto& area : hits) {
        if (!isLockedOut(area, TouchCheckType::Normal) && !isLockedOut(area, TouchCheckType::All)) return area;
    }
    return nullptr;
}

Handle<TouchArea> TouchController::TopmostAt(Engine::Vec2 point) const {
    return Topmost(Engine::Stage::Current().TouchAreasAt(point));
}

TouchController::List TouchController::Receivers(TouchCheckType type, const Hits& hits) const {
    const Hits reached = type == TouchCheckType::All ? hits : Hits{Topmost(hits)};
    List receivers;
    for (const auto& entry : ListOf(type)) {
        if (std::ranges::find(reached, entry->Collider2D) != reached.end() && IsAlive(*entry) &&
            (entry->IsActive || type == TouchCheckType::Message) && Allows(entry->Collider2D->GetObject(), type)) {
            receivers.push_back(entry);
        }
    }
    return receivers;
}

void TouchController::Back() {
    const Lock* top = Top();
    if (!top) return OnBack();
    // A copy, since the action lifts the lock.
    if (const BackAction back = top->back) back();
}

void TouchController::Type(const Platform::InputEvent& key) const {
    // A copy, since Enter lets the focus go.
    const Handle<Engine::TextEntry> field = Engine::Stage::Current().Input().Focus;
    if (!field.IsAlive() || !Allows(field->GetObject(), TouchCheckType::Normal)) return;
    using Kind = Platform::InputEvent::Kind;
    if (key.Type == Kind::Text) field->Insert(key.Text);
    if (key.Type == Kind::Backspace) field->EraseLast();
    if (key.Type == Kind::Enter) field->Blur();
}

void TouchController::Frame() {
    Engine::Stage& stage = Engine::Stage::Current();
    // The keys came before any back press or touch of this frame. A scene kept across a load has a dispatcher of its
    // own, but only the open scene's types.
    if (Instance.Get() == this) {
        for (const auto& key : stage.Input().Keys()) Platform::Guarded([&] { Type(key); });
    }
    if (stage.Input().IsBackReleased()) Platform::Guarded([this] { Back(); });
    if (!stage.Input().Touch()) return;
    const Engine::Touch touch = *stage.Input().Touch();

    // All receivers are found first, so a touch never reaches what its own callback has just opened.
    const Hits hits = stage.TouchAreasAt(touch.Position);
    List receivers;
    for (const TouchCheckType type : ServingOrder) std::ranges::copy(Receivers(type, hits), back_inserter(receivers));

    // Decided before the callbacks, one of which may show or hide a message.
    const bool tellsUntouched = touch.Phase == TouchPhase::Ended && !IsInDisableWithMessage();

    const Engine::Vec2 world = stage.GetCamera().DesignToWorld(touch.Position);
    for (const auto& entry : receivers) {
        if (!IsAlive(*entry)) continue;
        Platform::Guarded([&] { entry->TouchReceiver->Touched2D(*entry->Collider2D, touch.Phase, world); });
        entry->IsTouched = true;
        if (touch.Phase == TouchPhase::Began) entry->IsTouchCompleted = true;
        if (touch.Phase == TouchPhase::Ended) entry->IsTouchCompleted = false;
    }
    if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) Finish(tellsUntouched);
}

// Every list is told, whatever the mode is by now, so that no button is left looking pressed.
void TouchController::Finish(bool tellsUntouched) {
    for (const TouchCheckType type : ServingOrder) {
        for (const auto& entry : List(ListOf(type))) {
            const bool wasMissed = std::exchange(entry->IsTouchCompleted, false);
            const bool wasTouched = std::exchange(entry->IsTouched, false);
            if (!IsAlive(*entry)) continue;
            if (wasMissed) Platform::Guarded([&] { entry->TouchReceiver->Touched2DMissed(); });
            if (!wasTouched && entry->NotTouched && tellsUntouched) Platform::Guarded(entry->NotTouched);
        }
    }
}

std::vector<Handle<TouchArea>> TouchController::Targets(const Engine::Object* passedOver) const {
    Engine::Stage& stage = Engine::Stage::Current();
    std::vector<std::pair<Handle<TouchArea>, Engine::Rect>> shown;
    stage.ForEachShown([&](Engine::Object& object, const Engine::Placement& place) {
        auto* area = object.Get<TouchArea>();
        if (area && !place.VisibleBounds().IsEmpty() && !(passedOver && object.IsWithin(*passedOver)))
            shown.emplace_back(area, place.VisibleBounds());
    });

    std::vector<Handle<TouchArea>> targets;
    for (const auto& [area, bounds] : shown) {
        Hits hits;
        for (auto other = shown.rbegin(); other != shown.rend(); ++other) {
            if (other->second.Contains(bounds.Centre())) hits.push_back(other->first);
        }
        const auto reaches = [&, &area = area](TouchCheckType type) {
            return Allows(area->GetObject(), type) &&
                   std::ranges::any_of(Receivers(type, hits), [&](const auto& entry) {
                       return entry->Collider2D == area && entry->TouchReceiver->IsTouchable();
                   });
        };
        if (std::ranges::any_of(ServingOrder, reaches)) targets.push_back(area);
    }
    return targets;
}

}  // namespace Tavrin::Core
