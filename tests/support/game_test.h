// The fixture of tests that play the real game, and the steps that they share.
#pragma once

#include <string>
#include <string_view>

#include "core/app/main.h"
#include "gameplay/view_controller.h"
#include "support/play_test.h"

namespace Testing {

class GameTest : public PlayTest {
public:
    // Plays until the game-play scene is up, after a start, a restart or a journey.
    void AwaitGamePlay() {
        if (!WaitUntil([this] { return State().Scene == "GamePlay"; })) {
            throw std::runtime_error("the game stays in the scene " + State().Scene);
        }
        Settle();
    }

    // A registered player with nothing yet, on the home view, with the tutorial off.
    void StartAsPlayer() {
        AwaitGamePlay();
        Korvel::Drive::SetTutorialOff();
        Korvel::Drive::SetRegistered();
        Settle();
    }

    // Quits and comes back that much later.
    void ComeBack(double secondsAway = 0) {
        Restart(secondsAway);
        AwaitGamePlay();
    }

    // `entry` is the name of a MenuItemType.
    void OpenMenuEntry(std::string_view entry) {
        if (CanTap("Status/Home")) Tap("Status/Home");
        Tap("Status/Menu");
        Tap("Menu/" + std::string(entry));
    }
};

}  // namespace Testing
