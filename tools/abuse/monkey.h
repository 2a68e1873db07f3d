// A player who does things at random.
#pragma once

#include "abuse/child.h"
#include "abuse/session.h"

namespace Abuse {

class Monkey {
public:
    explicit Monkey(Session& session) : session_(session) {}

    // Does one thing within the running game, lets a few frames pass and checks the session.
    void Act();
    // Whether it ever confirms a quit or a reset.
    bool MayEndTheGame = false;

private:
    void TapTarget();
    void PressOn();
    void TapTwice();
    void TapAnywhere();
    void Drag();
    void InterruptPress();
    void Wheel();
    void Back();
    void Type();
    void Wait();
    void GoAway();

    Platform::Vec2 AnyPoint();
    // Prefers what has been tapped least, so that rare screens get their share.
    Platform::Vec2 ChooseTarget();
    // Moves a point off the buttons that end the game, unless it may tap them.
    Platform::Vec2 Harmless(Platform::Vec2 point);

    Session& session_;
    Tally taps_;
    // In these spells it mostly presses on.
    bool hasPurpose_ = false;
};

}  // namespace Abuse
