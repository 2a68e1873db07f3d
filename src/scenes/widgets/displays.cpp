// Texts, pictures, cards, chips, badges and bars.
#include "scenes/widgets/displays.h"

#include <utility>

#include "kit/fa.h"

namespace Korvel::Scenes {

using Engine::Panel;

namespace {

// Compares nothing and keeps no state: the colour is set again on each frame from whether Sign is
// shown, so whoever shows or hides the sign need not tell the cost. FirstFrame does the same, so
// the cost does not start in a stale colour. Both handles are used unchecked and must be set
// before the first frame.
class Shortfall final : public Engine::Component {
public:
    Handle<Engine::TextMesh> Cost;
    Handle<Engine::Object> Sign;

private:
    void FirstFrame() override { Frame(); }
    void Frame() override { Cost->SetColor(Sign->IsShown() ? Colors::Red : Colors::Ink); }
};

}  // namespace

// Shaping happens here, once, for the text passed in. A script that later writes to the mesh does
// not come through this call.
Node Label(std::string_view text, const TextStyle& style) {
    Node label;
    label.Add<Engine::TextMesh>(style, Fa::ToFaString(text));
    return label;
}

// Starts as an empty label and hands its mesh to `field`, so `field` can be used as soon as this
// returns.
Node Text(Handle<Engine::TextMesh>& field, const TextStyle& style) {
    return Label({}, style).Bind(field);
}

Node Picture(std::string name, float size) {
    Node picture;
    picture.Add<Engine::Sprite>(std::move(name));
    return picture.Size(size);
}

// The picture takes 0.72 of the side: at the default 76 it is 54.72 wide, and the rest is the pale
// margin.
Node Tile(std::string picture, float size) {
    return Stack({Picture(std::move(picture), size * 0.72f)}).Size(size).Fill(Colors::Mist, Metrics::Corner);
}

Node Portrait(std::string picture, float size) {
    return Stack({Picture(std::move(picture), size * 0.76f)}).Size(size).Fill(Colors::Mist, Metrics::Round);
}

Node ChosenFrame() {
    const Node tick = Stack({Picture("art/check", 20)}).Size(34).Fill(Colors::Blue, Metrics::Round);
    return Stack({tick.AtRight().AtTop()})
        .Named("Chosen")
        .Floating()
        .Pad(10)
        .Outline(Colors::Blue, Metrics::CardCorner, 4)
        .Inactive();
}

// The sand panel has to be added before the white one, which then covers all but its shifted edge.
// Both shifts are 4, so the shadow keeps the card's height and sits 4 units lower. The panels go
// onto the given node itself, not onto a wrapper.
Node OnCard(const Node& node) {
    constexpr float shadow = 4;
    node.Add<Panel>(
        Panel::Style{.Fill = Colors::Sand, .Corners = Metrics::CardCorner, .TopShift = shadow, .BottomShift = shadow});
    return node.Fill(Colors::White, Metrics::CardCorner);
}

Node Card(const Nodes& children) {
    return OnCard(Column(children).Gap(8).Pad(16));
}

Node Chip(const Nodes& children, Engine::Color ground) {
    return Row(children).Gap(8).Pad(14, 6).Justify(Align::Centre).Fill(ground, Metrics::Corner);
}

// Height and least width are both 34, so a short count sits in a full disc. The side padding of 8
// leaves 34 - 16 = 18 units for the digits; a wider count stretches the disc into a pill.
Node Badge(Handle<Engine::TextMesh>& count) {
    constexpr TextStyle style{
        .Size = 20, .Weight = Engine::FontWeight::Bold, .Color = Colors::White, .Alignment = Align::Centre};
    return Stack({Text(count, style)})
        .Named("Badge")
        .Height(34)
        .MinWidth(34)
        .Pad(8, 0)
        .Fill(Colors::Red, Metrics::Round)
        .Inactive();
}

Node Dot() {
    return Node("Dot").Size(18).Fill(Colors::Red, Metrics::Round).Inactive();
}

Node ValueLine(std::string_view label, Handle<Engine::TextMesh>& value, const TextStyle& style) {
    return Row({Label(label, Styles::Note), Text(value, style).TextAlign(Align::End).Grow()});
}

// `cost` is dereferenced at once and `shortfall` is stored as it stands, so bind both to their
// nodes before calling this.
void MarkShortfall(const Handle<Engine::TextMesh>& cost, const Handle<Engine::Object>& shortfall) {
    auto& mark = cost->GetObject().Add<Shortfall>();
    mark.Cost = cost;
    mark.Sign = shortfall;
}

Node EmptyNote(std::string picture, std::string_view text) {
    return Column(
               {Picture(std::move(picture), 112), Label(text, Styles::Paragraph).Colored(Colors::Muted).TextCentred()})
        .Named("Empty")
        .Pad(40)
        .AlignY(Align::Centre);
}

// The fill is a second panel on the same node, added after the track so that it lies over it. Its
// share starts at 0, so the bar is empty until a script moves it.
Node Bar(Handle<Panel>& fill, Engine::Color color, Engine::Color track, float corner) {
    Node bar = Node().MinHeight(12).Fill(track, corner);
    fill = bar.Add<Panel>(Panel::Style{.Fill = color, .Corners = corner});
    fill->SetShare(0);
    return bar;
}

// The script sits on an outer node and the bar inside it. `field` must be assigned first, since
// Bar writes the fill's handle into the script's ValueSpriteObject.
Node ProgressBar(Handle<Progress>& field, Engine::Color color, Engine::Color track) {
    Node bar;
    field = bar.Add<Progress>();
    return bar.Holds({Bar(field->ValueSpriteObject, color, track)});
}

Node TimerBar(Handle<TaskListViewItemTimerProgress>& field) {
    Node timer("Timer");
    field = timer.Add<TaskListViewItemTimerProgress>();
    return timer.Height(Metrics::ButtonHeight)
        .Holds({
            Bar(field->BarValueObject, Colors::Mint, Colors::Track, Metrics::Corner),
            Text(field->ValueTextMesh, Styles::Title).TextCentred(),
        });
}

Node Burst(Handle<Engine::ParticleSystem>& field, std::vector<std::string> pictures) {
    Node burst;
    field = burst.Add<Engine::ParticleSystem>(Engine::ParticleSystem::Burst{.Pictures = std::move(pictures)});
    return burst.Floating();
}

}  // namespace Korvel::Scenes
