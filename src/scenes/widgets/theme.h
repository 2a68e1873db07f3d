// The game's colours, text styles and measures. Screens name these and carry none of their own.
#pragma once

#include "engine/text_mesh.h"
#include "engine/types.h"

namespace Korvel::Scenes {

namespace Colors {

using Engine::Color;

// Fixes the look of the screens as compile-time constants in three groups: colours, text styles
// built from those colours, and measures. A style refers to its colour by name, so changing a
// colour here also changes the styles that use it. That is why the colours must stay above the
// styles. Being inline, each constant is one shared object however many files include it.
inline constexpr Color Night = Color::Hex(0x14284B);
inline constexpr Color Dusk = Color::Hex(0x1F3C6E);
inline constexpr Color Midnight = Color::Hex(0x0C1930);
inline constexpr Color Paper = Color::Hex(0xF5F1E8);
inline constexpr Color Sand = Color::Hex(0xE6DFD0);
inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Ink = Color::Hex(0x1B2437);
inline constexpr Color Muted = Color::Hex(0x667085);
inline constexpr Color Green = Color::Hex(0x12A06B);
inline constexpr Color Gold = Color::Hex(0xF6B928);
inline constexpr Color Blue = Color::Hex(0x2F7DE1);
inline constexpr Color Red = Color::Hex(0xD9483B);

// Pale grounds: behind pictures, of bars and fields, and of what is done, precious or wrong.
inline constexpr Color Mist = Color::Hex(0xEDF2FB);
inline constexpr Color Track = Color::Hex(0xE6EBF4);
inline constexpr Color Mint = Color::Hex(0x8FDCBB);
inline constexpr Color PaleGreen = Color::Hex(0xE1F5EC);
inline constexpr Color PaleGold = Color::Hex(0xFDF0CE);
inline constexpr Color PaleRed = Color::Hex(0xFBE9E7);
inline constexpr Color Line = Color::Hex(0xCBD2DE);
inline constexpr Color Disabled = Color::Hex(0xE3E3E3);
inline constexpr Color DisabledInk = Color::Hex(0x8A8F99);

// On the night.
inline constexpr Color NightTrack = Color::Hex(0x44546F);
inline constexpr Color NightMuted = Color::Hex(0xC3CEE2);
// The only colour here that passes Hex a second argument.
inline constexpr Color Shade = Color::Hex(0x0A1220, 175);

}  // namespace Colors

namespace Styles {

using Engine::FontWeight;
using Engine::TextStyle;

// Designated initialisers must follow the order in which TextStyle declares its members, and a
// member left out keeps its default. A new setting therefore has to go in its declared place, or
// the line does not compile.
inline constexpr TextStyle Logo{.Size = 76, .Weight = FontWeight::Bold, .Color = Colors::Gold};
// Display and Heading alone set a MinSize: 26 against a Size of 44 here, 20 against 30 there.
inline constexpr TextStyle Display{.Size = 44, .Weight = FontWeight::Bold, .Color = Colors::Ink, .MinSize = 26};
inline constexpr TextStyle Heading{.Size = 30, .Weight = FontWeight::Bold, .Color = Colors::Ink, .MinSize = 20};
inline constexpr TextStyle Title{.Size = 25, .Weight = FontWeight::Bold, .Color = Colors::Ink};
inline constexpr TextStyle Money{.Size = 24, .Weight = FontWeight::Bold, .Color = Colors::Green};
inline constexpr TextStyle Body{.Size = 24, .Color = Colors::Ink};
// Body with a line limit of its own; size and colour are the same, so a change to one probably
// belongs in both.
inline constexpr TextStyle Paragraph{.Size = 24, .Color = Colors::Ink, .MaxLines = 40};
inline constexpr TextStyle Note{.Size = 22, .Color = Colors::Muted};
inline constexpr TextStyle Warning{.Size = 23, .Color = Colors::Red, .MaxLines = 2};

}  // namespace Styles

// In design pixels.
namespace Metrics {

inline constexpr float Margin = 20;
inline constexpr float Gap = 14;
inline constexpr float Corner = 20;
inline constexpr float CardCorner = 24;
inline constexpr float FrameCorner = 32;
// Makes both ends of a box round.
inline constexpr float Round = 1000;
inline constexpr float TouchSize = 64;
inline constexpr float ButtonHeight = 72;
// A duration in seconds, unlike the pixel measures around it.
inline constexpr float EaseSeconds = 0.2f;

}  // namespace Metrics

}  // namespace Korvel::Scenes
