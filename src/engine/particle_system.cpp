// Throws and draws particles.
#include "engine/particle_system.h"

#include <cmath>
#include <numbers>

#include "platform/environment.h"
#include "platform/random.h"

namespace Engine {

// Throws a burst of particles that share one age, from which Draw works out each position afresh
// instead of moving them step by step. Play replaces a running burst, and an empty particle list
// means that nothing is playing.
void ParticleSystem::Play() {
    Platform::Random& random = *Platform::Env().Random;
    particles_.clear();
    age_ = 0;
    for (int i = 0; i < burst_.Count && !burst_.Pictures.empty(); ++i) {
        // From 18 to 162 degrees; the negated sine below turns this fan upwards.
        const float angle = random.NextFloat(0.1f, 0.9f) * std::numbers::pi_v<float>;
        const float speed = burst_.Speed * random.NextFloat(0.45f, 1);
        particles_.push_back({.picture = i % burst_.Pictures.size(),
                              .velocity = Vec2{std::cos(angle), -std::sin(angle)} * speed,
                              .spin = random.NextFloat(-360, 360)});
    }
}

void ParticleSystem::Frame() {
    if (!IsPlaying()) return;
    age_ += 1.0f / FramesPerSecond;
    if (age_ >= burst_.Seconds) particles_.clear();
    // Also runs when the burst has just ended, to wipe the last particles.
    Redraw();
}

void ParticleSystem::Draw(const Painter& painter) {
    // They fade in the last third of their flight.
    const Color tint = Color{}.Faded(painter.Place.Opacity * 3 * (1 - age_ / burst_.Seconds));
    // With the default gravity, 162.5 pixels after half a second.
    const Vec2 fall{0, burst_.Gravity * age_ * age_ / 2};
    for (const Particle& particle : particles_) {
        const Vec2 centre = painter.Place.Centre + particle.velocity * age_ + fall;
        const Rect box = Rect{centre.x, centre.y, 0, 0}.Inflated(burst_.Size / 2);
        painter.Canvas.DrawImage(burst_.Pictures[particle.picture], painter.Camera.DesignToScreen(box),
                                 {.Tint = tint, .Rotation = particle.spin * age_});
    }
}

}  // namespace Engine
