// Buttons, pickers, tabs, radio groups and text fields.
#include "scenes/widgets/controls.h"

#include <utility>
#include <vector>

namespace Korvel::Scenes {
namespace {

using Engine::Panel;

// A face standing on its lip.
Node Ground(const ButtonLook& look) {
    Node ground;
    // With a LipHeight of 6 the lip's top moves down by 6 and the face's bottom up by 6, which
    // leaves a strip of 6 showing under the face. The lip is added first so that the face covers
    // the rest of it.
    if (look.LipHeight > 0)
        ground.Add<Panel>(Panel::Style{.Fill = look.Lip, .Corners = look.Corner, .TopShift = look.LipHeight});
    ground.Add<Panel>(Panel::Style{.Fill = look.Face, .Corners = look.Corner, .BottomShift = -look.LipHeight});
    return ground.Floating();
}

// The face pushed down; a flat button changes colour instead.
Node PressedGround(const ButtonLook& look) {
    Node ground;
    // The bottom stays unshifted, so the lowered face covers the place of the lip. A flat look has
    // no lip to draw, but its Lip colour is still needed here.
    ground.Add<Panel>(Panel::Style{
        .Fill = look.LipHeight > 0 ? look.Face : look.Lip, .Corners = look.Corner, .TopShift = look.LipHeight});
    return ground.Floating().Inactive();
}

// Both arrows must already carry a button, since the result of Get is used unchecked. They get the
// same settings, so every picker, stepper and spinner answers a held press alike.
Node Arrows(std::string name, const Node& first, const Node& value, const Node& second) {
    for (const Node& arrow : {first, second}) {
        auto* button = arrow->Get<GamePlay::KorvelButtonTwoPhase>();
        button->IsActionInStationary = true;
        button->StationaryActionPeriodTime = 0.1f;
    }
    return Row({first, value.Grow(), second}).Named(std::move(name)).Gap(8);
}

Node RadioItem(const RadioChoice& choice, RadioButton& group) {
    constexpr float ring = 36;
    constexpr float inset = 18;
    Node node(choice.Name);
    auto& item = node.Add<RadioButtonItem>();
    item.RadioButtonObject = group;
    // The link goes both ways: the item knows its group, and the group lists its items in the
    // order of the choices.
    item.Value = choice.Value;
    group.RadioButtonItems.emplace_back(item);

    // Has to lie exactly over the grey ring, the first child of the row. Both therefore share the
    // ring's size and the same inset from the right; change one alone and the ring shows beside
    // the dot.
    const Node dot =
        Stack({Node().Size(14).Fill(Colors::White, Metrics::Round)}).Size(ring).Fill(Colors::Blue, Metrics::Round);
    return OnCard(node).AsRow().Touchable().MinHeight(80).Pad(inset, 6).Grow().Holds({
        Node().Size(ring).Outline(Colors::Line, Metrics::Round),
        Label(choice.Title).Lines(2).Grow().Bind(item.TitleTextMesh),
        Picture("emoji/check-mark-button", 40).Named("Tick").Inactive().Bind(item.StatusTickObject),
        Picture("emoji/cross-mark", 36).Named("Cross").Inactive().Bind(item.StatusCrossObject),
        Stack({dot.AtRight()})
            .Named("Point")
            .Floating()
            .Pad(inset, 0)
            .Outline(Colors::Blue, Metrics::CardCorner, 4)
            .Inactive()
            .Bind(item.PointObject),
    });
}

}  // namespace

Node Pressable(std::string name, ButtonHandle& field, const Node& node) {
    // Added as the derived type, yet found by Get and Bind as a plain KorvelButtonTwoPhase. The
    // field is set from here on, so callers can use it as soon as this returns.
    field = node.Add<GamePlay::DataListViewKorvelButtonTwoPhase>();
    return node.Named(std::move(name)).Touchable();
}

// The node must already have its button component, as Pressable gives it, because Bind only looks
// it up.
Node DressButton(const Node& node, const ButtonLook& look, const Nodes& caption) {
    ButtonHandle button;
    node.Bind(button);
    // The same distance by which PressedGround lowers the face, so caption and face can move
    // together.
    button->PressDepth = look.LipHeight;
    button->DisabledCaptionColor = Colors::DisabledInk;
    // Lip and face share one colour, so a disabled button shows no edge but keeps its height and
    // corners.
    const ButtonLook off{Colors::Disabled, Colors::Disabled, Colors::DisabledInk, look.LipHeight, look.Corner};
    const Node padlock = Picture("emoji/locked", 28).AtLeft().AtTop().Offset(-4, -6);

    // The grounds all float behind the caption row, which comes last to be drawn over them. Only
    // the default ground starts active. The row's bottom padding equals the lip, which centres the
    // caption on the face rather than on the whole button.
    return node.Touchable()
        .MinWidth(Metrics::ButtonHeight)
        .MinHeight(Metrics::ButtonHeight)
        .Holds({
            Stack({Ground(look).Bind(button->DefaultBackgroundObject),
                   PressedGround(look).Bind(button->PressedBackgroundObject)})
                .Floating()
                .Bind(button->EnableObject),
            Ground(off).Inactive().Bind(button->DisableObject),
            Ground(off).Holds({padlock}).Inactive().Bind(button->LockObject),
            Row(caption).Gap(8).Justify(Align::Centre).Pad({0, 14, look.LipHeight, 14}).Bind(button->CaptionObject),
        });
}

Node Button(std::string name, ButtonHandle& field, const ButtonLook& look, const Nodes& caption) {
    return DressButton(Pressable(std::move(name), field, Node()), look, caption);
}

Node Button(std::string name, ButtonHandle& field, const ButtonLook& look, std::string_view caption) {
    return Button(std::move(name), field, look, Nodes{Label(caption, look.Style())});
}

// Recolours the default and pressed grounds and leaves the caption, corners, lip height and
// disabled grounds alone. The button must have been dressed by DressButton, with a lip if the new
// look has one, since no panel is added here.
void Restyle(GamePlay::KorvelButtonTwoPhase& button, const ButtonLook& look) {
    const auto panels = [](const Handle<Engine::Object>& ground) {
        std::vector<Panel*> found;
        for (Engine::Visual* visual : ground->Visuals()) {
            // Keeps the panels in the order they were added, which the calls to front and back
            // below depend on.
            if (auto* panel = dynamic_cast<Panel*>(visual)) found.push_back(panel);
        }
        return found;
    };
    // As Ground and PressedGround lay them: the lip under the face, and the face pushed down.
    const std::vector<Panel*> ground = panels(button.DefaultBackgroundObject);
    // A button built flat has one panel, the face, which is then both front and back and must not
    // take the lip's colour.
    if (ground.size() > 1) ground.front()->SetColor(look.Lip);
    ground.back()->SetColor(look.Face);
    panels(button.PressedBackgroundObject).front()->SetColor(look.LipHeight > 0 ? look.Face : look.Lip);
}

Node IconButton(std::string name, ButtonHandle& field, const ButtonLook& look, std::string picture) {
    // Read before the picture's name is moved away below. Signs under art/ are tinted like a
    // caption, while emoji keep their own colours and are drawn larger.
    const bool isSign = picture.starts_with("art/");
    const Node icon = Picture(std::move(picture), isSign ? 32 : 40);
    if (isSign) icon.Colored(look.Caption);
    Node button = Button(std::move(name), field, look, Nodes{icon}).Size(Metrics::ButtonHeight);
    // Replaces the padding from DressButton, dropping the 14 on each side so that the icon has the
    // full width. It has to follow Button, which fills both the field and its CaptionObject.
    field->CaptionObject->EditLayout().Padding = {.Bottom = look.LipHeight};
    return button;
}

Node GoldButton(std::string name, ButtonHandle& field, std::string_view caption, Handle<Engine::TextMesh>& price) {
    // A gold coin needs a rim to be seen on gold.
    const Node coin = Stack({Picture("emoji/coin", 32)}).Size(34).Fill(Looks::Gold.Lip, Metrics::Round);
    Nodes parts{coin, Text(price, Looks::Gold.Style())};
    // The caption goes before the coin, giving caption, coin, price; when it is empty, coin and
    // price stand alone.
    if (!caption.empty()) parts.insert(parts.begin(), Label(caption, Looks::Gold.Style()));
    return Button(std::move(name), field, Looks::Gold, parts);
}

// The later Size overrides the one IconButton sets, so these arrows take the touch size instead of
// the button height.
Node Picker(std::string name, ButtonHandle& right, Handle<Engine::TextMesh>& value, ButtonHandle& left) {
    return Arrows(std::move(name), IconButton("Next", right, Looks::Plain, "art/right").Size(Metrics::TouchSize),
                  Text(value, Styles::Title).TextCentred(),
                  IconButton("Previous", left, Looks::Plain, "art/left").Size(Metrics::TouchSize));
}

// The names Up and Down are part of the paths by which others find these buttons, such as Count/Up
// for a stepper named Count.
Node Stepper(std::string name, ButtonHandle& up, const Node& value, ButtonHandle& down) {
    return Arrows(std::move(name), IconButton("Up", up, Looks::Blue, "art/up"), value,
                  IconButton("Down", down, Looks::Blue, "art/down"));
}

Node Spinner(std::string name, ButtonHandle& up, const Node& value, ButtonHandle& down) {
    const auto arrow = [](std::string arrowName, ButtonHandle& field, std::string sign) {
        return Button(std::move(arrowName), field, Looks::Plain, {Picture(std::move(sign), 28).Colored(Colors::Ink)})
            .MinHeight(Metrics::TouchSize);
    };
    // Turns the row from Arrows into a column and replaces its gap of 8 with 2.
    return Arrows(std::move(name), arrow("Up", up, "art/up"), value, arrow("Down", down, "art/down")).AsColumn().Gap(2);
}

Node Tabs(Handle<GamePlay::Tab>& field, const std::vector<TabPage>& pages) {
    const Node tabs = Column();
    field = tabs.Add<GamePlay::Tab>();
    field->DefaultTitleColor = Colors::Muted;
    const Node headers = Row().Gap(0).Fill(Colors::Sand, Metrics::CardCorner);
    const Node contents = Stack().Grow();
    for (const TabPage& page : pages) {
        // The count before this item is added, so the first page gets 0 and each index matches the
        // item's place in TabItems.
        GamePlay::TabItem item{.Index = static_cast<int>(field->TabItems.size())};
        const Node selected = Stack({Node().Fill(Colors::White, Metrics::Corner)}).Floating().Pad(5);
        const Node title = Label(page.Title, Styles::Title).TextCentred();
        // The header's name is the page's name with Tab after it: a page named Exchange gets the
        // header ExchangeTab, while its content stays Exchange.
        headers.Holds({Row({selected.Bind(item.HeaderSelectedBackgroundObject), title.Bind(item.HeaderTitleObject)})
                           .Holds(page.Marks)
                           .Named(page.Name + "Tab")
                           .Gap(8)
                           .Pad(8, 0)
                           .Justify(Align::Centre)
                           .Height(Metrics::ButtonHeight)
                           .Grow()
                           .Touchable()
                           .Bind(item.HeaderTouchArea)});
        // All the contents share one stack and none is hidden here; showing the chosen one is left
        // to the Tab.
        contents.Holds({page.Content.Named(page.Name).Bind(item.ContentObject)});
        // Stored last, because the Binds above fill the item's handles and the list keeps a copy.
        field->TabItems.push_back(item);
    }
    return tabs.Holds({headers, contents});
}

Node RadioGroup(std::string name, Handle<RadioButton>& field, const std::vector<RadioChoice>& choices) {
    const Node group = Column().Named(std::move(name));
    // The group's component has to exist before the items, each of which keeps a link to it.
    field = group.Add<RadioButton>();
    for (const RadioChoice& choice : choices) group.Holds({RadioItem(choice, *field)});
    return group;
}

Node TextField(std::string name, Handle<KorvelTextField>& field, std::string_view placeholder, int maxLength) {
    const Node node = Node(std::move(name)).Touchable().Height(Metrics::ButtonHeight).Pad(18, 0);
    field = node.Add<KorvelTextField>();
    auto& entry = node.Add<Engine::TextEntry>();
    // Two components share the node, and this link is how the field reaches the entry that holds
    // the typed text.
    field->Entry = entry;
    entry.MaxLength = maxLength;
    // A copy, so the smaller MinSize applies to typed text here and not to every title.
    TextStyle typed = Styles::Title;
    typed.MinSize = 12;
    // The focus outline floats so that it takes no room beside the text. It and the caret start
    // inactive and are bound to the entry.
    return node.Fill(Colors::White, Metrics::Corner)
        .Outline(Colors::Line, Metrics::Corner, 2)
        .Holds({
            Node().Floating().Outline(Colors::Blue, Metrics::Corner).Inactive().Bind(entry.FocusObject),
            Label(placeholder).Colored(Colors::DisabledInk).Bind(entry.PlaceholderObject),
            Text(entry.ValueTextMesh, typed),
            Node().Width(3).Height(36).AtRight().Fill(Colors::Blue).Inactive().Bind(entry.CaretObject),
        });
}

}  // namespace Korvel::Scenes
