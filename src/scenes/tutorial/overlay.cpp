// The look of the tutorial: the guide, his speech and his pointers.
#include <string>
#include <string_view>

#include "gameplay/tutorial/tutorial_controller.h"
#include "kit/fa.h"
#include "kit/farsi_text.h"
#include "scenes/shell.h"
#include "scenes/tutorial/pages.h"
#include "scenes/tutorial/spotlight.h"

namespace Korvel::Scenes {
namespace {

using namespace GamePlay::Tutorial;

// The one speech, which every page rewrites.
struct Speech {
    Handle<Engine::Sprite> picture;
    Handle<Engine::TextMesh> title;
    Handle<Engine::TextMesh> text;
    Handle<Engine::Object> touchHint;
    Handle<Engine::Object> buttons;
    ButtonHandle next;
    ButtonHandle later;

    // Every handle is filled here through Bind or Button, and Write dereferences them unchecked,
    // so a Speech has to be built before it is written to or copied.
    Node Build() {
        return Column(
                   {
                       Picture({}, 128).Bind(picture),
                       Row({
                               Picture("emoji/man-office-worker-medium", 120),
                               Column({Text(title, Styles::Heading).Named("Title"),
                                       Text(text, Styles::Paragraph).Named("Text")})
                                   .Gap(4)
                                   .Grow(),
                           })
                           .Gap(16),
                       Label("برای ادامه، صفحه را لمس کن", Styles::Note).TextCentred().Bind(touchHint),
                       ButtonRow({Button("Next", next, Looks::Green, " "), Button("Later", later, Looks::Plain, " ")})
                           .Bind(buttons),
                   })
            .Gap(16)
            .Pad(24)
            .Fill(Colors::Paper, Metrics::FrameCorner);
    }

    void Write(const TutorialView& step, const TutorialPage& page) const {
        picture->SetPicture(std::string(page.Picture));
        // A page that names no picture hides the object: the welcome page shows emoji/money-bag,
        // the Store page nothing.
        picture->GetObject().SetActive(!page.Picture.empty());
        title->SetText(Fa::ToFaString(page.Title));
        text->SetText(Fa::ToFaString(page.Text));
        touchHint->SetActive(step.IsHideByTouch);
        // The row follows the first caption alone, so a page with a LaterButton but an empty
        // Button would show neither.
        buttons->SetActive(!page.Button.empty());
        Caption(*next, page.Button);
        Caption(*later, page.LaterButton);
    }

    // The text goes to the TextMesh found under the button's caption, which is the label that
    // Build made from a single space. An empty caption hides the whole button.
    static void Caption(GamePlay::KorvelButtonTwoPhase& button, std::string_view caption) {
        button.CaptionObject->GetInChildren<Engine::TextMesh>()->SetText(Fa::ToFaString(caption));
        button.GetObject().SetActive(!caption.empty());
    }
};

// Before the registration there is no view to dim.
Node Backdrop() {
    // The spacer takes the height left over, so the town stands at the bottom, one unit lower than
    // the layout puts it.
    const Node town = Node().Height(240).Offset(0, 1);
    town.Add<Engine::Sprite>("art/sunrise");
    return Column({Label(Resources::FarsiText::Velmora, Styles::Logo).TextCentred(), Spacer(), town})
        .Pad({.Top = 140})
        .Fill(Colors::Night);
}

void FadeIn(const Node& view) {
    auto& animator = view.Add<Engine::Animator>();
    // The trigger and the clip's key must stay the same word. The clip sets the opacity of the
    // whole view, and the spotlight's shade and ring fade with it.
    animator.EntryTrigger = "Show";
    animator.Clips["Show"] = {Metrics::EaseSeconds,
                              [](Engine::Animator& own, float t) { own.GetObject().SetOpacity(t); }};
}

}  // namespace

void AddTutorial(Shell& shell) {
    auto& tutorial = shell.TutorialLayer.Add<TutorialController>();
    shell.Root.TutorialControllerObject = tutorial;
    WritePages(tutorial);

    const Node view = Node("Tutorial").Inactive().Bind(tutorial.ViewObject);
    auto& spotlight = view.Add<Spotlight>();
    spotlight.Tutorial = tutorial;
    FadeIn(view);
    Speech speech;
    Handle<Engine::Object> backdrop;
    // Later children lie over earlier ones, so the backdrop hides the dimmed screen and the speech
    // keeps its buttons above the Lit area.
    shell.TutorialLayer.Holds({view.Holds({
        Backdrop().Bind(backdrop),
        Node("Lit").Floating().AtLeft().AtTop().Touchable().Inactive().Bind(spotlight.LitArea),
        Picture("art/tail", 44).Height(24).Named("Tail").Colored(Colors::Paper).Bind(spotlight.Tail),
        Stack({speech.Build().Named("Speech").AlignY(Align::Centre).Bind(spotlight.Speech)}).Pad(Metrics::Margin),
        Picture("emoji/backhand-index-pointing-up-light", 104).Named("Hand").Bind(spotlight.Hand),
        // Over all the rest, since a step that it serves has nothing else to tap.
        Node("Screen").Touchable().Inactive().Bind(tutorial.ScreenAreaObject),
    })});
    // The Binds in the tree above fill these handles; copied any earlier, they would be empty. The
    // Lit area is shared: the spotlight sizes and activates it for the controller.
    tutorial.LitAreaObject = spotlight.LitArea;
    tutorial.NextButtonObject = speech.next;
    tutorial.LaterButtonObject = speech.later;

    // The callback outlives this function, so it copies the locals speech and backdrop and refers
    // only to the spotlight, which lives on the view.
    tutorial.OnShowPage.Subscribe(&spotlight,
                                  [&spotlight, speech, backdrop](const TutorialView& step, const TutorialPage& page) {
                                      speech.Write(step, page);
                                      backdrop->SetActive(!page.Lit);
                                      // Chooses between hand and tail. In EmployeeDetail the first
                                      // five pages have a button, so the tail points; the sixth
                                      // has none, so the hand does, unless the step hides by
                                      // touch.
                                      spotlight.AsksForTap = page.Button.empty() && !step.IsHideByTouch;
                                  });

    // The store must already stand in the ViewLayer, since both results of Find are used at once.
    // The StoreChangeGold pages point at the same path, so a renamed Exchange, Count or Up has to
    // change there too.
    Engine::Object* exchange = shell.ViewLayer->Find("Store/Exchange");
    tutorial.AddColliderException(TutorialViewType::StoreChangeGold, {exchange});
    tutorial.StoreChangeGoldUpButtonObject = exchange->Find("Count/Up")->Get<GamePlay::KorvelButtonTwoPhase>();
}

}  // namespace Korvel::Scenes
