// A burst of small pictures that fly out of an object's centre and fall.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/visual.h"

namespace Engine {

class ParticleSystem final : public Visual {
public:
    // Lengths are in design pixels, times in seconds.
    struct Burst {
        std::vector<std::string> Pictures;
        int Count = 14;
        float Size = 40;
        float Speed = 620;
        float Gravity = 1300;
        float Seconds = 0.9f;
    };

    explicit ParticleSystem(Burst burst) : burst_(std::move(burst)) {}

    void Play();
    bool IsPlaying() const { return !particles_.empty(); }

    void Draw(const Painter& painter) override;

private:
    struct Particle {
        std::size_t picture = 0;
        Vec2 velocity;
        float spin = 0;
    };

    void Frame() override;
    void Disabled() override { particles_.clear(); }

    Burst burst_;
    std::vector<Particle> particles_;
    float age_ = 0;
};

}  // namespace Engine
