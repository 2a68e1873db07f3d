// Small animations that several screens share.
#pragma once

#include "engine/animator.h"
#include "scenes/widgets/node.h"

namespace Korvel::Scenes {

// Gives the node an animator whose "Play" swells it for a moment.
Node Pulsing(const Node& node, Handle<Engine::Animator>& field, float swell = 0.3f);

// A clip that fades a hidden object in, holds it, and hides it again.
Engine::Animator::Clip Appearance(const Handle<Engine::Object>& object, float seconds);

}  // namespace Korvel::Scenes
