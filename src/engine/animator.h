// Plays clips that are started by named triggers and call back through events.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/signal.h"

namespace Engine {

// Curves from 0 to 1.
float EaseOut(float t);
float EaseInOut(float t);
// Shoots a little past the end and settles.
float EaseOutBack(float t);

// One clip plays at a time. A clip that is replaced, or whose object is deactivated, raises nothing more.
class Animator final : public Component {
public:
    struct Event {
        // From 0 to 1.
        float At = 0;
        std::string Name;
    };
    struct Clip {
        float Seconds = 0;
        // Sets the look for a moment between 0 and 1. It is always given both ends.
        std::function<void(Animator&, float)> Pose;
        // In the order of their moments.
        std::vector<Event> Events;
    };

    std::map<std::string, Clip> Clips;
    // The trigger that fires each time the object becomes active, if any.
    std::string EntryTrigger;

    Signal<const std::string&> OnEvent;
    // Raised once, with the trigger, for each clip that plays to its end.
    Signal<const std::string&> OnCompleted;

    // Plays the clip from its start, also when it is playing already. Throws for an unknown name.
    void SetTrigger(const std::string& name);
    void Stop() { playing_.reset(); }
    bool IsPlaying() const { return playing_.has_value(); }

    void SetInteger(const std::string& name, int value) { integers_[name] = value; }
    int GetInteger(const std::string& name) const;

private:
    void Enabled() override;
    void Disabled() override { Stop(); }
    void Frame() override;

    std::map<std::string, int> integers_;
    std::optional<std::string> playing_;
    int run_ = 0;
    int frame_ = 0;
    std::size_t nextEvent_ = 0;
};

}  // namespace Engine
