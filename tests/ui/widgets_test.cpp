// Buttons, lists, tabs, radio groups, the text field and the timers, worked by touch in a scene made from the widgets
// of scenes/widgets/.
#include "app/main.h"
#include "scenes/widgets/all.h"
#include "support/play_test.h"
#include "ui/timer_text_mesh.h"

namespace Testing {
namespace {

using namespace Korvel;
using namespace Korvel::Scenes;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds a small scene of widgets, works it with simulated touches and checks what the widgets
// report. SetUp() registers the scene, settles, and subscribes handlers that append to one shared
// list. Heard() hands that list over and empties it, so each check sees only what came since the
// one before. The handles are passed in while Scene() builds, so they cannot be used before the
// scene is loaded.
class Widgets : public PlayTest, public Engine::Tracked {
protected:
    void SetUp() override {
        Options.Size = {640, 1136};
        Options.RegisterScenes = [this](Engine::Stage& stage) {
            stage.AddScene("Main", [] {
                const Node root;
                Main::AddTo(*root);
                return root.Release();
            });
            // The name matters: only Main is loaded here, and the move on to Loading is made
            // outside this fixture.
            stage.AddScene("Loading", [this] { return Scene().Release(); });
            stage.LoadScene("Main");
        };
        Settle();
        plain->OnAction.Subscribe(this, [this] { heard.emplace_back("plain"); });
        up->OnAction.Subscribe(this, [this] { heard.emplace_back("up"); });
        // Rows are recorded by object name, such as Row_2, because FillList() gives them all the
        // same title.
        list->OnRowSelected.Subscribe(
            this, [this](GamePlay::DataListViewItem& row) { heard.push_back(row.GetObject().Name); });
        FillList(30);
    }

    // The timer is added by hand to an empty label, which the stepper then holds between its two
    // buttons.
    Node Scene() {
        const Node clock = Label("").Named("Clock");
        timer = clock.Add<Tavrin::Core::TimerTextMesh>();
        const Node form = Column({RadioGroup("Answers", radio, {{"A", "یک"}, {"B", "دو"}, {"C", "سه"}}),
                                  TextField("Name", field, "اسم", 6)});
        return SceneRoot(Colors::Paper)
            .Holds({Page({
                Row({Button("Plain", plain, Looks::Green, "برداشت"), Stepper("Count", up, clock, down).Grow()}),
                Tabs(tab, {{"List", "فهرست", ListView("", list, ListRow())}, {"Form", "فرم", form}}).Grow(),
            })});
    }

    void FillList(int count) {
        std::vector<DataObject::DataListViewItem> models(count);
        for (auto& model : models) model.Title = Fa::ToFaString("ردیف");
        list->Fill(models);
        Step();
    }

    // Gives the centre at the moment of the call; a stored position does not follow a row that
    // scrolls away.
    static Platform::Vec2 At(std::string_view path) { return Drive::RequireTarget(path).Bounds.Centre(); }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    ButtonHandle plain, up, down;
    Handle<GamePlay::DataListView> list;
    Handle<GamePlay::Tab> tab;
    Handle<RadioButton> radio;
    Handle<KorvelTextField> field;
    Handle<Tavrin::Core::TimerTextMesh> timer;
    std::vector<std::string> heard;
};

TEST_F(Widgets, AButtonActsOnlyOnAReleaseThatEndsItsOwnPress) {
    const auto button = At("Plain");
    Driver().Drag(button, At("Up"));
    EXPECT_TRUE(plain->DefaultBackgroundObject->IsActive());
    plain->Disable();
    Driver().Tap(button);
    // Covers two cases at once: the drag from one button to the other, and the tap on a disabled
    // button.
    EXPECT_THAT(Heard(), IsEmpty());

    plain->Lock();
    Driver().Hold(button, 2);
    EXPECT_THAT(Heard(), ElementsAre("plain"));
    // A hold of 1.2 seconds contains two whole periods of 0.5, and three actions are expected, so
    // one comes on top of the repeats.
    up->StationaryActionPeriodTime = 0.5f;
    Driver().Hold(At("Up"), 1.2);
    EXPECT_THAT(Heard(), ElementsAre("up", "up", "up"));
}

TEST_F(Widgets, AListTellsATapFromADragAndBouncesBackIntoItsLimits) {
    const auto row = At("Row_2");
    // A finger that slips by 15 must still count as a tap, while the four rows from Row_6 to Row_2
    // must scroll and select nothing.
    Driver().Drag(row, row + Platform::Vec2{0, -15});
    EXPECT_THAT(Heard(), ElementsAre("Row_2"));
    Driver().Drag(At("Row_6"), row);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_GT(list->ScrollPosition(), 300);
    EXPECT_FALSE(CanTap("Row_1"));

    // Pulls the list down beyond its top. It must still be moving on release and come to rest at
    // exactly 0.
    Driver().Drag(row, row + Platform::Vec2{0, 780});
    EXPECT_TRUE(list->IsInMove());
    Settle();
    EXPECT_EQ(list->ScrollPosition(), 0);

    // Turns the wheel far more than 30 rows need; the last row can be tapped only if the list
    // stops at its end.
    Driver().Wheel(row, -1000);
    Tap("Row_30");
    EXPECT_THAT(Heard(), ElementsAre("Row_30"));
}

TEST_F(Widgets, ARowMayRefillItsOwnList) {
    // Joins the handler from SetUp(), which still records names, and replaces the rows while a tap
    // on one of them is being reported.
    list->OnRowSelected.Subscribe(this, [this] { list->Fill(std::vector<DataObject::DataListViewItem>(2)); });
    Tap("Row_3");
    Tap("Row_2");
    EXPECT_THAT(Heard(), ElementsAre("Row_3", "Row_2"));
    EXPECT_FALSE(CanTap("Row_3"));
}

TEST_F(Widgets, ALockLeavesOnlyItsAreasFreeAlsoThoseBuiltOrAddedLater) {
    TouchController& touches = *TouchController::Instance;
    const auto button = At("Plain");
    touches.DisableAllTouchWithException(*this, {list->GetObject()});
    // The rows are rebuilt after the lock, so Row_1 can answer only if the lock admits whatever
    // lies under the list.
    FillList(30);
    Driver().Tap(button);
    Tap("Row_1");
    touches.DisableAllTouchWithException(*this, {list->GetObject(), plain->GetObject()});
    Tap("Plain");
    // The single "plain" is from the second tap; the first fell outside the only free area.
    EXPECT_THAT(Heard(), ElementsAre("Row_1", "plain"));

    // Now one row is free but not the list around it, so the wheel over that row must not scroll.
    touches.DisableAllTouchWithException(*this, {list->Rows().front()->GetObject()});
    Driver().Wheel(At("Row_1"), -3);
    EXPECT_EQ(list->ScrollPosition(), 0);

    touches.ResetTouchException(*this);
    touches.DisableAllTouchWithMessageException(*this);
    EXPECT_THAT(Drive::Targets(), IsEmpty());
}

TEST_F(Widgets, TabsAndRadioGroupsFollowTouchesAndSpareChoicesAreHidden) {
    EXPECT_FALSE(CanTap("Answers/A"));
    Tap("FormTab");
    EXPECT_FALSE(CanTap("Row_1"));
    Tap("Answers/C");
    EXPECT_EQ(radio->SelectedRadioButtonItem, radio->RadioButtonItems[2]);
    // Two choices replace three: the selection at index 2 is dropped, and the spare third item can
    // no longer be tapped.
    radio->Fill({{"a"}, {"b"}});
    EXPECT_FALSE(radio->SelectedRadioButtonItem);
    EXPECT_TRUE(CanTap("Answers/B"));
    EXPECT_FALSE(CanTap("Answers/C"));
}

TEST_F(Widgets, AFieldShowsPersianJoinedKeepsItsLengthAndLosesTheFocusToATouchElsewhere) {
    Tap("FormTab");
    Tap("Name");
    Type("سارا\n۱۲۳");
    // The limit is 6: four letters and two digits fill the field, the line break is dropped and
    // the third digit finds no room. The Persian digits come back as 12.
    EXPECT_EQ(field->Value(), "سارا12");
    Driver().Send({.Type = Platform::InputEvent::Kind::Backspace});
    EXPECT_EQ(TextAt("Name"), Fa::ToFaString("سارا1"));
    Tap("Answers/A");
    EXPECT_FALSE(field->Entry->HasFocus());
}

TEST_F(Widgets, ATapThatBringsUpAMessageStillEndsTheTyping) {
    // The lock falls in the middle of the tap's own handling, and the field must lose the focus
    // all the same.
    plain->OnAction.Subscribe(this, [this] { TouchController::Instance->DisableAllTouchWithMessageException(*this); });
    Tap("FormTab");
    Tap("Name");
    Tap("Plain");
    EXPECT_FALSE(field->Entry->HasFocus());
}

TEST_F(Widgets, AMessageEndsADragOfTheListUnderIt) {
    using Kind = Platform::InputEvent::Kind;
    const auto start = At("Row_6");
    // Distances are measured from the start of the drag, not from the previous move.
    const auto moveUp = [&](float by) { Driver().Send({Kind::PointerMove, start - Platform::Vec2{0, by}}); };
    Driver().Send({Kind::PointerDown, start});
    moveUp(50);
    moveUp(150);
    TouchController::Instance->DisableAllTouchWithMessageException(*this);
    moveUp(300);
    // The 100 is the way from 50 to 150; the first 50 does not scroll, and the move to 300 comes
    // after the message and must add nothing.
    EXPECT_NEAR(list->ScrollPosition(), 100, 1);
    EXPECT_FALSE(list->IsInMove());
}

TEST_F(Widgets, ACountDownCountsTimeAwayAndStopsAtZero) {
    timer->OnCompleted.Subscribe(this, [this] { heard.emplace_back("done"); });
    // 3725 seconds are 01:02:05, so one second later the clock shows 01:02:04.
    timer->Run(3725, Tavrin::Core::TimerTextMeshCounterType::Down);
    Wait(1);
    EXPECT_EQ(TextAt("Clock"), "01:02:04");
    // Longer than the 3724 seconds left. The clock must stop at zero and report completion once,
    // even as it runs on for three more.
    Away(5000);
    Wait(3);
    EXPECT_EQ(TextAt("Clock"), "00:00:00");
    EXPECT_THAT(Heard(), ElementsAre("done"));
}

}  // namespace
}  // namespace Testing
