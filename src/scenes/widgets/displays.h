// The widgets that only show something. Texts given here are in logical order; these widgets shape them.
#pragma once

#include <string>
#include <string_view>

#include "engine/particle_system.h"
#include "engine/shapes.h"
#include "engine/text_mesh.h"
#include "scenes/widgets/node.h"
#include "scenes/widgets/theme.h"
#include "ui/progress.h"

namespace Korvel::Scenes {

using Engine::TextStyle;

// A fixed text.
Node Label(std::string_view text, const TextStyle& style = Styles::Body);
// A text that a script writes.
Node Text(Handle<Engine::TextMesh>& field, const TextStyle& style = Styles::Body);
Node Picture(std::string name, float size);
// A picture on a pale rounded square.
Node Tile(std::string picture = {}, float size = 76);
// A face on a pale disc.
Node Portrait(std::string picture, float size);
// The frame and tick that lie over the chosen card. It starts inactive.
Node ChosenFrame();

// A white rounded column.
Node Card(const Nodes& children = {});
// Gives any node a card's ground and shadow.
Node OnCard(const Node& node);
// A small rounded row on a coloured ground.
Node Chip(const Nodes& children, Engine::Color ground = Colors::Mist);
// A red count, or with no text a dot. It starts inactive.
Node Badge(Handle<Engine::TextMesh>& count);
Node Dot();

// A muted label on the right and its value on the left.
Node ValueLine(std::string_view label, Handle<Engine::TextMesh>& value, const TextStyle& style = Styles::Title);
// Writes a cost in ink, or in red while `shortfall`, which tells that the player cannot pay it, is shown.
void MarkShortfall(const Handle<Engine::TextMesh>& cost, const Handle<Engine::Object>& shortfall);

// A picture and a note in the middle of an empty place.
Node EmptyNote(std::string picture, std::string_view text);

// A track with a fill that a script moves.
Node Bar(Handle<Engine::Panel>& fill, Engine::Color color, Engine::Color track = Colors::Track,
         float corner = Metrics::Round);
Node ProgressBar(Handle<Progress>& field, Engine::Color color, Engine::Color track = Colors::Track);
// The tall bar of a task, with the time left on it.
Node TimerBar(Handle<TaskListViewItemTimerProgress>& field);

// A burst of pictures from the middle of its parent.
Node Burst(Handle<Engine::ParticleSystem>& field, std::vector<std::string> pictures);

}  // namespace Korvel::Scenes
