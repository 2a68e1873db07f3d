// The widgets that the player touches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenes/widgets/displays.h"
#include "ui/button.h"
#include "ui/radio_button.h"
#include "ui/tab.h"
#include "ui/text_field.h"

namespace Korvel::Scenes {

using GamePlay::ButtonHandle;

struct ButtonLook {
    Engine::Color Face;
    Engine::Color Lip;
    Engine::Color Caption;
    float LipHeight = 6;
    float Corner = Metrics::Corner;

    // The style of a caption on this look.
    constexpr TextStyle Style() const {
        return {.Size = 24, .Weight = Engine::FontWeight::Bold, .Color = Caption, .Alignment = Align::Centre};
    }
};

namespace Looks {

// Green collects and confirms, gold costs gold, blue leads somewhere, red warns, plain goes back.
inline constexpr ButtonLook Green{Colors::Green, Engine::Color::Hex(0x0C7A51), Colors::White};
inline constexpr ButtonLook Gold{Colors::Gold, Engine::Color::Hex(0xC98F0C), Engine::Color::Hex(0x3D2B00)};
inline constexpr ButtonLook Blue{Colors::Blue, Engine::Color::Hex(0x1F5CAD), Colors::White};
inline constexpr ButtonLook Red{Colors::Red, Engine::Color::Hex(0xA8332A), Colors::White};
inline constexpr ButtonLook Plain{Colors::Track, Colors::Line, Colors::Ink};
// A card that can be pressed, and a flat chip on the night.
inline constexpr ButtonLook White{Colors::White, Colors::Sand, Colors::Ink, 4, Metrics::CardCorner};
inline constexpr ButtonLook Night{Colors::Dusk, Colors::NightTrack, Colors::White, 0};

}  // namespace Looks

// A button is as wide as its caption unless it is told otherwise, and greys its caption when disabled or locked.
Node Button(std::string name, ButtonHandle& field, const ButtonLook& look, std::string_view caption);
// The caption is a centred row of the given nodes.
Node Button(std::string name, ButtonHandle& field, const ButtonLook& look, const Nodes& caption);
// A square button. Our own "art/" signs take the caption's colour.
Node IconButton(std::string name, ButtonHandle& field, const ButtonLook& look, std::string picture);
// A gold button with an optional caption and a price that a script writes.
Node GoldButton(std::string name, ButtonHandle& field, std::string_view caption, Handle<Engine::TextMesh>& price);
// Gives a button that Button made another look with the same lip, for a button whose meaning changes with what it is
// shown for.
void Restyle(GamePlay::KorvelButtonTwoPhase& button, const ButtonLook& look);
// Makes any node a button without giving it a look.
Node Pressable(std::string name, ButtonHandle& field, const Node& node);
// Gives a look and a caption to a node that carries a button script of its own.
Node DressButton(const Node& node, const ButtonLook& look, const Nodes& caption);

// A value between two arrows: "Next" on the right and "Previous" on the left, or "Up" and "Down". Holding repeats.
Node Picker(std::string name, ButtonHandle& right, Handle<Engine::TextMesh>& value, ButtonHandle& left);
Node Stepper(std::string name, ButtonHandle& up, const Node& value, ButtonHandle& down);
// A compact stepper with its arrows above and below.
Node Spinner(std::string name, ButtonHandle& up, const Node& value, ButtonHandle& down);

struct TabPage {
    // Names the header "<Name>Tab" and the content "<Name>".
    std::string Name;
    std::string_view Title;
    Node Content;
    // Shown beside the title, such as a badge.
    Nodes Marks;
};
// A header strip over the pages, which take the rest of the room. The pages' indices count from 0.
Node Tabs(Handle<GamePlay::Tab>& field, const std::vector<TabPage>& pages);

struct RadioChoice {
    std::string Name;
    std::string_view Title;
    int Value = 0;
};
// A column of choices; AsRow lays them side by side.
Node RadioGroup(std::string name, Handle<RadioButton>& field, const std::vector<RadioChoice>& choices);

inline constexpr int NicknameMaxLength = 20;
Node TextField(std::string name, Handle<KorvelTextField>& field, std::string_view placeholder, int maxLength = 25);

}  // namespace Korvel::Scenes
