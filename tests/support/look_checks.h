// Faults of the look that a test can find on any screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/stage.h"
#include "gameplay/dialog/dialog_controller.h"
#include "gameplay/menu_controller.h"
#include "gameplay/message/message_controller.h"
#include "gameplay/view_controller.h"
#include "support/play_test.h"

namespace Testing {

// The part of the scene that the player is meant to touch now.
inline Engine::Object& Foreground() {
    using Korvel::GamePlay::Views;
    if (!Korvel::GamePlay::ViewController::Instance) return Engine::Stage::Current().Root();
    const auto& messages = *Views().MessageControllerObject;
    const auto& dialogs = *Views().DialogControllerObject;
    if (Engine::Object& video = ObjectAt("Video"); video.IsShown()) return video;
    if (messages.IsInShowMessage()) return messages.GetObject();
    if (dialogs.IsInShowDialog()) return dialogs.GetObject();
    if (Views().IsInShowMenu()) return Views().MenuControllerObject->GetObject();
    return Engine::Stage::Current().Root();
}

// Every full-screen view but the home and the registration carries one title bar, the kit's "Header", whose back
// button answers.
inline std::optional<std::string> HeaderFault() {
    using Korvel::GamePlayViewType;
    if (!Korvel::GamePlay::ViewController::Instance) return std::nullopt;
    const GamePlayViewType type = Korvel::GamePlay::Views().CurrentGamePlayViewType();
    if (type == GamePlayViewType::Home || type == GamePlayViewType::PlayerRegister) return std::nullopt;
    Engine::Object& view = *Korvel::GamePlay::Views().GamePlayViews.at(type);
    std::vector<Engine::Object*> headers;
    view.ForEach([&](Engine::Object& object) {
        if (object.IsShown() && object.Name == "Header") headers.push_back(&object);
    });
    if (headers.size() != 1) return "a view without the shared header: " + view.Path();
    const Engine::Object* back = headers.front()->Find("Back");
    const auto* button = back ? back->Get<Korvel::GamePlay::KorvelButtonTwoPhase>() : nullptr;
    if (!button || !back->IsShown() || button->IsDisable()) return "a header without its back button: " + view.Path();
    return std::nullopt;
}

}  // namespace Testing
