// Rings, their turning, and the burst of a win.
#include "scenes/games/props.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvel::Scenes {

// Places things on a circle, turns that circle to a chosen place, and makes the burst for a win.
// Ring and RingTurn both step by a full turn over the number of places, so they must agree on what
// the disc holds.
Node Ring(const Node& disc, float radius, const Nodes& places) {
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(places.size());
    float angle = 0;
    for (const Node& place : places) {
        place.Centred().Offset(radius * std::sin(angle), -radius * std::cos(angle));
        angle += step;
    }
    return disc.Holds(places);
}

void RingTurn::operator()(Engine::Animator& animator, float t) {
    constexpr float fullTurn = 360;
    // The start is kept only at t = 0, so a clip has to pass through 0 before each turn. Whole
    // turns are dropped, or the next one would start near its goal.
    if (t == 0) from_ = std::fmod(ring_->Rotation(), fullTurn);
    const float step = fullTurn / static_cast<float>(ring_->Children().size());
    const float to =
        fullTurn * static_cast<float>(turns_ + 1) - step * static_cast<float>(animator.GetInteger(parameter_) - 1);
    const float angle = std::lerp(from_, to, Engine::EaseOut(t));
    ring_->SetRotation(angle);
    for (const auto& place : ring_->Children()) place->SetRotation(-angle);
}

Node Celebration(Handle<Engine::ParticleSystem>& field, std::string picture) {
    Node burst;
    field = burst.Add<Engine::ParticleSystem>(Engine::ParticleSystem::Burst{
        .Pictures = {std::move(picture), "emoji/star", "emoji/confetti-ball", "emoji/sparkles"},
        .Count = 32,
        .Size = 48,
        .Speed = 900,
        .Seconds = 1.4f});
    return burst.Floating();
}

// Needs `end` to differ from `start`, since it divides by the distance.
float Between(float t, float start, float end) {
    return std::clamp((t - start) / (end - start), 0.0f, 1.0f);
}

}  // namespace Korvel::Scenes
