// Scene roots, pages and the frames of dialogs and messages.
#include "scenes/widgets/frames.h"

#include <utility>

#include "engine/animator.h"
#include "gameplay/view_controller.h"
#include "kit/touch_controller.h"
#include "ui/data_list_view_base.h"

namespace Korvel::Scenes {

Node SceneRoot(Engine::Color ground) {
    Node root;
    root.Add<TouchController>();
    return root.Fill(ground);
}

Node Page(const Nodes& children) {
    return Column(children).Pad({Metrics::Gap, Metrics::Margin, 0, Metrics::Margin});
}

// The local handle only has to last until the subscription is made: the button itself lives on in
// the header. The other overload must run first, because it is what binds `back`. The button is
// also passed as the subscription's owner, and the callback captures nothing local.
Node ViewHeader(std::string picture, const Node& title) {
    ButtonHandle back;
    const Node header = ViewHeader(back, std::move(picture), title);
    back->OnAction.Subscribe(&*back, [] { GamePlay::Views().GoBack(); });
    return header;
}

// The title grows to take the spare room, which pushes the back button to the far end. Whatever
// name the title node had is replaced by "Title".
Node ViewHeader(ButtonHandle& back, std::string picture, const Node& title) {
    return Row({
                   Stack({Picture(std::move(picture), 56)}).Size(Metrics::ButtonHeight),
                   title.Named("Title").Grow(),
                   IconButton("Back", back, Looks::Plain, "art/back"),
               })
        .Named("Header");
}

// The shade is held before the content, so the content lies over it, and it is touchable so that
// touches beside the content stop there. Both handles are bound here, before the clip below
// captures them by value.
Node Modal(const Node& node, const Node& content) {
    Handle<Engine::Object> shadeObject;
    Handle<Engine::Object> contentObject;
    node.Inactive().Pad(24).Holds({
        Node().Floating().Fill(Colors::Shade).Touchable().Bind(shadeObject),
        content.AlignY(Align::Centre).Bind(contentObject),
    });

    auto& animator = node.Add<Engine::Animator>();
    animator.EntryTrigger = "Show";
    // The key must match EntryTrigger. As t runs from 0 to 1 the shade fades in evenly, while the
    // content starts at 0.25 opacity and is full by t = 0.25 (0.25 + 3 * 0.25 = 1), then goes on
    // easing out of its 28 unit offset.
    animator.Clips["Show"] = {Metrics::EaseSeconds, [shadeObject, contentObject](Engine::Animator&, float t) {
                                  constexpr float rise = 28;
                                  shadeObject->SetOpacity(t);
                                  contentObject->SetOpacity(std::min(1.0f, 0.25f + 3 * t));
                                  contentObject->SetOffset({0, rise * (1 - Engine::EaseOut(t))});
                              }};
    return node;
}

// IconButton binds `close`, so its disabled ground can be hidden only after the header is built.
Node DialogFrame(const Node& node, const Node& picture, const Node& title, ButtonHandle& close, const Nodes& body) {
    const Node header = Row({picture, title.Named("Title").Colored(Colors::White).Lines(2).Grow(),
                             IconButton("Close", close, Looks::Night, "art/close")})
                            .Height(100)
                            .Pad({0, Metrics::Margin, 0, 8})
                            .Fill(Colors::Dusk, {Metrics::FrameCorner, 0});
    // The night close button has no pale disabled ground; its greyed sign says enough.
    close->DisableObject->SetVisible(false);
    // The header rounds its top corners and the paper its bottom ones, so together they read as
    // one frame. The gap of -1 overlaps them by a unit, which keeps the shade from showing through
    // a seam.
    const Node paper = Column(body).Pad(Metrics::Margin).Grow().Fill(Colors::Paper, {0, Metrics::FrameCorner});
    return Modal(node, Column({header, paper}).Gap(-1));
}

// An empty picture name or title adds no node, so it leaves no gap in the column either.
Node MessageFrame(const Node& node, std::string picture, std::string_view title, const Nodes& body,
                  const Nodes& buttons) {
    const Node card = Column().Gap(16).Pad(28).Width(540).Fill(Colors::Paper, Metrics::FrameCorner);
    if (!picture.empty()) card.Holds({Picture(std::move(picture), 104)});
    if (!title.empty()) card.Holds({Label(title, Styles::Heading).Named("Title").Lines(2).TextCentred()});
    card.Holds(body).Holds({ButtonRow(buttons).Pad({.Top = 8})});
    // This runs once the body and the buttons are in the card, so that it reaches them too. A
    // button or list added to the card later keeps the touch type it came with.
    card->ForEach([](Engine::Object& part) {
        if (auto* button = part.Get<GamePlay::KorvelButtonTwoPhase>()) button->TouchCheckType = TouchCheckType::Message;
        if (auto* list = part.Get<GamePlay::DataListViewBase>()) list->TouchCheckType = TouchCheckType::Message;
    });
    return Modal(node, card);
}

Node MessageText(std::string_view text) {
    return Label(text, Styles::Paragraph).TextCentred();
}

// A button that already has a grow share keeps it; the others get the default one. The change is
// made on the caller's own nodes.
Node ButtonRow(const Nodes& buttons) {
    for (const Node& button : buttons) {
        if (button->GetLayout().Grow == 0) button.Grow();
    }
    return Row(buttons);
}

Node ReturnButton(ButtonHandle& field, std::string_view caption) {
    return Button("Return", field, Looks::Plain, caption);
}

}  // namespace Korvel::Scenes
