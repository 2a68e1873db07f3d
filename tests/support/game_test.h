// The fixture of tests that play the real game, and the steps that they share.
#pragma once

#include <string>
#include <string_view>

#include "app/main.h"
#include "engine/stage.h"
#include "engine/text_entry.h"
#include "gameplay/view_controller.h"
#include "support/play_test.h"

namespace Testing {

class GameTest : public PlayTest {
public:
    // Whether incomes may be followed by the offers to rate, share or watch.
    bool AllowsPrompts = false;

    // Plays until the game-play scene is up, after a start, a restart or a journey.
    void AwaitGamePlay() {
        if (!WaitUntil([this] { return State().Scene == "GamePlay"; })) {
            throw std::runtime_error("the game stays in the scene " + State().Scene);
        }
        if (!AllowsPrompts) Korvel::Drive::SilencePrompts();
        Settle();
    }

    // A registered player with nothing yet, on the home view, with the tutorial off.
    void StartAsPlayer() {
        AwaitGamePlay();
        Korvel::Drive::SetTutorialOff();
        Korvel::Drive::SetRegistered();
        Settle();
    }

    // A new player on the registration screen, with the tutorial off.
    void StartAtRegistration() {
        AwaitGamePlay();
        Korvel::Drive::SetTutorialOff();
        // A start with the tutorial off has no welcome step.
        ComeBack();
    }

    // Taps a text field and types this in place of what it holds.
    void Fill(std::string_view field, std::string text) {
        Tap(field);
        while (!Engine::Stage::Current().Input().Focus->Value().empty())
            Driver().Send({.Type = Platform::InputEvent::Kind::Backspace});
        Type(std::move(text));
    }

    // Quits and comes back that much later.
    void ComeBack(double secondsAway = 0) {
        Restart(secondsAway);
        AwaitGamePlay();
    }

    // The names of the tracks that can be heard once any fade is over.
    std::vector<std::string> MusicAfterTheFades() {
        Wait(2);
        std::vector<std::string> clips;
        for (const auto& sound : Driver().Audio().Playing()) {
            if (sound.Loop && sound.Volume > 0) clips.push_back(sound.Clip.stem().string());
        }
        return clips;
    }

    // `entry` is the name of a MenuItemType.
    void OpenMenuEntry(std::string_view entry) {
        if (CanTap("Status/Home")) Tap("Status/Home");
        Tap("Status/Menu");
        Tap("Menu/" + std::string(entry));
    }
};

}  // namespace Testing
