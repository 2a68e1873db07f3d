// A piece of behaviour or look attached to an object.
#pragma once

#include <functional>
#include <memory>

#include "engine/handle.h"

namespace Engine {

class Object;

// An exception that leaves a callback is reported, and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    // A copy belongs to no object and has had no callback yet.
    Component(const Component& other) : Tracked(other), clone_(other.clone_), wantsFrames_(other.wantsFrames_) {}
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *object_; }
    // Whether its object and all of that object's ancestors are active.
    bool IsActive() const { return isEnabled_; }

    // Once, when its object first becomes active. Parents come before children, siblings in their order.
    virtual void Created() {}
    virtual void Enabled() {}
    // Once, before its first Frame and before it is first drawn.
    virtual void FirstFrame() {}
    // Sixty times a second while active, in the order of creation.
    virtual void Frame() {}
    virtual void Disabled() {}
    // These three reach every component that has been created, active or not.
    virtual void Paused(bool /*isPaused*/) {}
    virtual void Quitting() {}
    virtual void Destroyed() {}

    // Routines run their action once, on a later frame, active or not. They end with the component.
    void Wait(float seconds, std::function<void()> action);
    void WaitUntil(std::function<bool()> isReady, std::function<void()> action);
    void StopRoutines() { ++routineEpoch_; }

private:
    friend class Object;
    friend class Stage;

    Object* object_ = nullptr;
    std::unique_ptr<Component> (*clone_)(const Component&) = nullptr;
    bool wantsFrames_ = false;
    bool isCreated_ = false;
    bool isEnabled_ = false;
    bool hadFirstFrame_ = false;
    int routineEpoch_ = 0;
};

}  // namespace Engine
