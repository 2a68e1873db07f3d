// What the prize wheel and the mini-games have in common: things that go round, and the joy of winning.
#pragma once

#include <string>
#include <utility>

#include "scenes/widgets/all.h"

namespace Korvel::Scenes {

// Puts the places evenly on a circle about the middle of `disc`, clockwise from the top.
Node Ring(const Node& disc, float radius, const Nodes& places);

// Turns a ring clockwise from where it stands, ever slower, until the place whose number from 1 is in the animator's
// integer `parameter` is at the top. The places stay upright.
class RingTurn {
public:
    RingTurn(const Node& ring, std::string parameter, int turns)
        : ring_(*ring), parameter_(std::move(parameter)), turns_(turns) {}

    void operator()(Engine::Animator& animator, float t);

private:
    Handle<Engine::Object> ring_;
    std::string parameter_;
    int turns_;
    float from_ = 0;
};

// A large burst of stars and confetti from the middle of its parent.
Node Celebration(Handle<Engine::ParticleSystem>& field, std::string picture);

// How far `t` has come between two moments of a clip, from 0 to 1.
float Between(float t, float start, float end);

}  // namespace Korvel::Scenes
