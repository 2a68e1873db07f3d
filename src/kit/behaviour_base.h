// The base of every scene script, and the small scripts that come with it.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/signal.h"
#include "engine/touch.h"

namespace Tavrin::Core {

class BehaviourBase : public Engine::Component {
public:
    // The script's set-up; runs once, when its object first becomes active.
    virtual void Init() {}

    // A touch on an area that the script has registered with the dispatcher. The position is in world units.
    virtual void Touched2D(Engine::TouchArea& /*collider*/, Engine::TouchPhase /*touchPhase*/,
                           Engine::Vec2 /*touchPosition*/) {}
    // A touch that began on one of its areas has ended somewhere else.
    virtual void Touched2DMissed() {}
    // False while the script ignores touches, as a disabled button does.
    virtual bool IsTouchable() const { return true; }

private:
    void Created() final { Init(); }
};

// A script on an object that has a particle effect.
class TavrinParticleSystemBase : public BehaviourBase {
public:
    bool IsDestroyAfterCompleted = false;

    void Init() override { myParticleSystem_ = GetObject().Get<Engine::ParticleSystem>(); }

protected:
    Engine::Handle<Engine::ParticleSystem> myParticleSystem_;
};

// A marker without behaviour.
class SortingLayerExposed final : public Engine::Component {};

namespace MessagehHelper {

// Hands a message to every active script of the loaded scenes.
void SendMessageToAllSceneObjects(const std::function<void(BehaviourBase&)>& message);

}  // namespace MessagehHelper

}  // namespace Tavrin::Core

// Scripts speak of these on almost every line.
namespace Korvel {

using Engine::Handle;
using Engine::Signal;
using Tavrin::Core::BehaviourBase;

// Has no members, and no users.
class Test {};

}  // namespace Korvel
