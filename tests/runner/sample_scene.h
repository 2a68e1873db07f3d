// A small scene for the runner's tests: a field, buttons and a list, which note their events in the preferences.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text_entry.h"
#include "kit/fa.h"
#include "kit/touch_controller.h"
#include "platform/environment.h"
#include "platform/preferences.h"

namespace Testing::Sample {

inline std::string Log() {
    return Platform::Env().Preferences->Get("log");
}

// Reads the whole log and writes it back one entry longer, so entries stay in the order of the
// events: "Row_3" and then "back" give "Row_3;back;".
inline void Note(const std::string& what) {
    Platform::Env().Preferences->Set("log", Log() + what + ";");
}

struct Button final : Korvel::BehaviourBase {
    // Must be set before the first touch ends, since Touched2D calls it without a check; AddButton
    // sets it as it adds the component.
    std::function<void()> Action;

    // Needs a TouchArea on the same object and a live controller: AddButton adds the area before
    // this component, and Build adds the controller before the first button.
    void FirstFrame() override {
        Korvel::TouchController::Instance->Register({GetObject().Get<Engine::TouchArea>(), this});
    }
    void Touched2D(Engine::TouchArea&, Engine::TouchPhase phase, Engine::Vec2) override {
        if (phase == Engine::TouchPhase::Ended) Action();
    }
};

struct Script final : Korvel::BehaviourBase {
    Engine::Handle<Engine::Object> Rows;
    Platform::DateTime PausedAt;

    void Frame() override {
        auto& input = Engine::Stage::Current().Input();
        if (input.IsBackReleased()) Note("back");
        // A step of 100 is one button's height. The clamp holds the list between its ends: a notch
        // of -1 at -1150 gives -1250, which becomes -1200, and a notch of 1 at 0 stays at 0.
        if (input.Wheel())
            Rows->SetOffset({0, std::clamp(Rows->Offset().y + input.Wheel()->Notches * 100, -1200.f, 0.f)});
    }
    void Paused(bool isPaused) override {
        if (isPaused) PausedAt = Platform::UtcNow();
        // The cast drops the fraction, so 2.9 seconds are noted as "away 2".
        if (!isPaused) Note("away " + std::to_string(static_cast<int>(Platform::UtcNow().SecondsSince(PausedAt))));
    }
    void Quitting() override { Note("quit"); }
};

inline Engine::Object& AddColumn(Engine::Object& parent, const std::string& name) {
    Engine::Object& column = parent.AddChild(std::make_unique<Engine::Object>(name));
    column.EditLayout().Flow = Engine::Flow::Column;
    return column;
}

inline Engine::Object& AddButton(Engine::Object& parent, const std::string& name, const std::string& label,
                                 std::function<void()> action) {
    Engine::Object& button = parent.AddChild(std::make_unique<Engine::Object>(name));
    button.EditLayout().Height = 100;
    button.Add<Engine::Panel>(Engine::Panel::Style{.Fill = Engine::Color::Hex(0x12A06B), .Corners = 24});
    button.Add<Engine::TextMesh>(Engine::TextStyle{}, Korvel::Fa::ToFaString(label));
    button.Add<Engine::TouchArea>();
    button.Add<Button>().Action = std::move(action);
    return button;
}

// From the top, each 100 design pixels high: Name, Save, Fail, Exit, then twenty rows.
inline std::unique_ptr<Engine::Object> Build() {
    auto root = std::make_unique<Engine::Object>("Sample");
    root->Add<Korvel::TouchController>();
    Engine::Object& page = AddColumn(*root, "");
    // The handle is copied into the actions below, which run after Build has returned.
    Engine::Handle<Engine::TextEntry> entry = root->Add<Engine::TextEntry>();
    entry->Shape = Korvel::Fa::ToFaString;
    // The Name button doubles as the field: a touch focuses the entry, and the entry is given the
    // button's own text mesh.
    entry->ValueTextMesh = AddButton(page, "Name", "", [entry] { entry->Focus(); }).Get<Engine::TextMesh>();
    AddButton(page, "Save", "ذخیره 12 بازی", [entry] { Note("saved " + entry->Value()); });
    AddButton(page, "Fail", "Fail", [] { throw std::runtime_error("broken button"); });
    AddButton(page, "Exit", "Exit", [] { Engine::Stage::Current().RequestQuit(); });

    Engine::Object& list = page.AddChild(std::make_unique<Engine::Object>("List"));
    list.Clips = true;
    list.EditLayout().Grow = 1;
    Engine::Object& rows = AddColumn(list, "");
    rows.EditLayout().IsScrolled = true;
    rows.EditLayout().AlignY = Engine::Align::Start;
    for (int row = 0; row < 20; ++row) {
        const std::string name = "Row_" + std::to_string(row);
        // The buttons in the list are all called Pick, so a row is told apart by its column, such
        // as Row_7. The name is captured by value because the string ends with each turn of the
        // loop.
        AddButton(AddColumn(rows, name), "Pick", name, [name] { Note(name); });
    }
    root->Add<Script>().Rows = rows;
    return root;
}

inline void Register(Engine::Stage& stage) {
    // The scene must be known by its name before it can be loaded by it.
    stage.AddScene("Sample", Build);
    stage.LoadScene("Sample");
}

}  // namespace Testing::Sample
