// Faults of the look that a test can find on any screen: a view without the shared title bar, a text under the
// guide's frame, a price broken over lines, a cost in green.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/stage.h"
#include "engine/text_mesh.h"
#include "gameplay/dialog/dialog_controller.h"
#include "gameplay/menu_controller.h"
#include "gameplay/message/message_controller.h"
#include "gameplay/view_controller.h"
#include "kit/fa.h"
#include "kit/farsi_text.h"
#include "scenes/tutorial/spotlight.h"
#include "scenes/widgets/theme.h"
#include "startup/launch_country_controller.h"
#include "support/play_test.h"

namespace Testing {

// The part of the scene that the player is meant to touch now.
inline Engine::Object& Foreground() {
    using Korvel::GamePlay::Views;
    // The journey lifts over a game that it keeps out of reach until it is gone.
    if (Korvel::Loading::LaunchCountryController::Instance)
        return Korvel::Loading::LaunchCountryController::Instance->GetObject();
    if (!Korvel::GamePlay::ViewController::Instance) return Engine::Stage::Current().Root();
    const auto& messages = *Views().MessageControllerObject;
    const auto& dialogs = *Views().DialogControllerObject;
    if (Engine::Object& video = ObjectAt("Video"); video.IsShown()) return video;
    if (messages.IsInShowMessage()) return messages.GetObject();
    if (dialogs.IsInShowDialog()) return dialogs.GetObject();
    if (Views().IsInShowMenu()) return Views().MenuControllerObject->GetObject();
    return Engine::Stage::Current().Root();
}

// Every full-screen view but the home and the registration carries one title bar, the widget "Header", whose back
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

// Whether `inner` lies within `outer` once its corners are rounded by `radius`.
inline bool LiesWithinRounded(const Engine::Rect& inner, const Engine::Rect& outer, float radius) {
    constexpr float tolerance = 0.5f;
    if (inner.x < outer.x - tolerance || inner.y < outer.y - tolerance || inner.Right() > outer.Right() + tolerance ||
        inner.Bottom() > outer.Bottom() + tolerance)
        return false;
    const float r = std::max(0.0f, std::min({radius, outer.w / 2, outer.h / 2}));
    for (const float x : {inner.x, inner.Right()}) {
        for (const float y : {inner.y, inner.Bottom()}) {
            const float centreX = std::clamp(x, outer.x + r, outer.Right() - r);
            const float centreY = std::clamp(y, outer.y + r, outer.Bottom() - r);
            if (std::hypot(x - centreX, y - centreY) > r + tolerance) return false;
        }
    }
    return true;
}

// Calls `visit` with the path and the visible ink of each text of the foreground, the guide's own left out.
inline void ForEachTextBeneathTheGuide(const Korvel::Scenes::Spotlight& spotlight, Engine::Object& foreground,
                                       const std::function<void(const std::string&, const Engine::Rect&)>& visit) {
    Engine::Stage::Current().ForEachShown([&](Engine::Object& object, const Engine::Placement& place) {
        auto* mesh = object.Get<Engine::TextMesh>();
        if (!mesh || mesh->Text().empty() || place.Opacity <= 0 || object.IsWithin(spotlight.GetObject()) ||
            !object.IsWithin(foreground))
            return;
        if (const Engine::Rect ink = mesh->InkBounds().Intersection(place.Clip); !ink.IsEmpty())
            visit(object.Path(), ink);
    });
}

// The texts that reach into the guide's frame, or come within a few pixels of it: under its ring, or dimmed at a corner
// of the hole. The guide's own speech does not count, nor do texts under another layer that covers them.
inline std::vector<std::string> TextsUnderTheGuidesFrame(Engine::Object& foreground) {
    auto* spotlight = Engine::Stage::Current().Root().GetInChildren<Korvel::Scenes::Spotlight>();
    if (!spotlight || !spotlight->GetObject().IsShown() || !spotlight->Hole()) return {};
    const Engine::Rect hole = *spotlight->Hole();
    // Design pixels between any text and the ring.
    constexpr float room = 6;
    const Engine::Rect clear = hole.Inflated(-Korvel::Scenes::Spotlight::RingWidth - room);
    const float clearRadius = spotlight->Radius() - Korvel::Scenes::Spotlight::RingWidth - room;
    std::vector<std::string> faults;
    ForEachTextBeneathTheGuide(*spotlight, foreground, [&](const std::string& path, const Engine::Rect& ink) {
        if (ink.Intersection(hole.Inflated(room)).IsEmpty()) return;
        if (!LiesWithinRounded(ink, clear, clearRadius)) faults.push_back(path);
    });
    return faults;
}

// The texts of the foreground that the guide's pointing hand lies over.
inline std::vector<std::string> TextsUnderTheHand(Engine::Object& foreground) {
    auto* spotlight = Engine::Stage::Current().Root().GetInChildren<Korvel::Scenes::Spotlight>();
    if (!spotlight || !spotlight->Hand->IsShown()) return {};
    const Engine::Rect hand = spotlight->Hand->Bounds();
    std::vector<std::string> covered;
    ForEachTextBeneathTheGuide(*spotlight, foreground, [&](const std::string& path, const Engine::Rect& ink) {
        if (!ink.Intersection(hand).IsEmpty()) covered.push_back(path);
    });
    return covered;
}

// Green collects and confirms, so a cost, the value of a line named "Price", is never written in it.
inline bool IsCostInGreen(Engine::Object& object) {
    const auto* mesh = object.Get<Engine::TextMesh>();
    if (!mesh) return false;
    for (const Engine::Object* part = &object; part; part = part->Parent()) {
        if (part->Name == "Price") return mesh->Style().Color == Korvel::Scenes::Colors::Green;
    }
    return false;
}

// A text that is nothing but a price, such as "1.5 میلیون تومان", drawn on more than one line.
inline bool IsPriceOnSeveralLines(Engine::TextMesh& mesh) {
    if (mesh.Lines().size() < 2) return false;
    using namespace Korvel::Resources::FarsiText;
    std::vector<std::string> words;
    for (const std::string& line : mesh.Lines()) {
        for (std::size_t start = 0; start < line.size();) {
            const std::size_t end = std::min(line.find(' ', start), line.size());
            if (end > start) words.push_back(line.substr(start, end - start));
            start = end + 1;
        }
    }
    const auto isNumber = [](const std::string& word) {
        return std::ranges::all_of(word, [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    };
    const auto isScale = [](const std::string& word) {
        return std::ranges::any_of(std::vector<const char*>{Hezar, Milioon, Miliard, Biliard, Terilioon},
                                   [&](const char* scale) { return word == Korvel::Fa::ToFaString(scale); });
    };
    // The number, its scale of one or two words and perhaps the currency's word.
    return words.size() <= 2 + static_cast<std::size_t>(std::ranges::count_if(words, isScale)) &&
           std::ranges::count_if(words, isNumber) == 1 && std::ranges::any_of(words, isScale);
}

}  // namespace Testing
