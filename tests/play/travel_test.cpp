// Unlocking countries, the passport and visas, and the journey there and back.
#include <optional>
#include <string_view>
#include <tuple>

#include "platform/environment.h"
#include "screens/browse/banks.h"
#include "startup/launch_country_controller.h"
#include "support/offer_steps.h"
#include "support/online_test.h"
#include "support/travel_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes the player from a locked country to a life abroad and back, through unlocking, passport,
// visa and launch, and checks what each step asks and costs. Offers reads the progress from the
// buttons that answer in a country's row. The fixtures derived from Travel look at the end of the
// journey, when its screen still covers a game that has already loaded, and demand that taps and
// the back key do nothing until Lifts turns false. Tests that need a later stage write the earlier
// ones straight into the player's data.
struct Travel : GameTest {
    void SetUp() override {
        StartAsPlayer();
        Turkey = Game().GetCountryByType(CountryType::Turkey);
        Emirates = Game().GetCountryByType(CountryType::Emirate);
    }

    // The buttons that answer in a country's row.
    std::vector<std::string> Offers(CountryType type) {
        std::vector<std::string> offers;
        // Asks for the buttons in this fixed order, so the result can be compared with an ordered
        // list whatever the layout of the row.
        for (const char* button : {"Unlock", "Passport", "Visa", "Launch"}) {
            if (CanTap(CountryRow(type) + "/" + button)) offers.emplace_back(button);
        }
        return offers;
    }

    // Closes and reopens the dialog so that its rows are built from the state just changed.
    void Reopen() {
        Tap("Adventure/Close");
        Tap("Status/Country");
    }

    // Whether the journey's screen is still over the game.
    static bool Lifts() { return static_cast<bool>(Loading::LaunchCountryController::Instance); }

    CountryPtr Turkey, Emirates;
};

TEST_F(Travel, ACountryIsUnlockedAtItsLevelForItsGold) {
    // Both the level and the gold are one short, so no unlock is offered. Once the level is
    // reached it is offered even without enough gold, and the payment is what refuses it.
    Drive::SetLevel(Turkey->Level - 1);
    Drive::SetGold(Turkey->UnlockGoldCount - 1);
    Tap("Status/Country");
    for (const auto type : {CountryType::Iran, CountryType::Turkey, CountryType::Malaysia})
        EXPECT_THAT(Offers(type), IsEmpty());

    Drive::SetLevel(Turkey->Level);
    Reopen();
    Tap(CountryRow(CountryType::Turkey) + "/Unlock");
    Tap("PayGold/Pay");
    Tap("NotEnoughCash/Return");
    EXPECT_THAT(Offers(CountryType::Turkey), ElementsAre("Unlock"));

    // The 3 extra gold must be left over, which shows that the exact price was taken, and taken
    // once, also after coming back.
    Drive::SetGold(Turkey->UnlockGoldCount + 3);
    Tap(CountryRow(CountryType::Turkey) + "/Unlock");
    Tap("PayGold/Pay");
    EXPECT_EQ(State().Gold, 3);
    EXPECT_THAT(Offers(CountryType::Turkey), ElementsAre("Passport")) << "a row built while the dialog is open";

    ComeBack(1);
    EXPECT_EQ(State().Gold, 3);
    Tap("Status/Country");
    EXPECT_THAT(Offers(CountryType::Turkey), ElementsAre("Passport"));
}

TEST_F(Travel, OnePassportServesAllCountriesAndAsksForNoLevel) {
    // Marks both countries as bought, which leaves the passport as the next step in each.
    for (const auto& country : {Turkey, Emirates}) Game().SavePlayerCountry(country->Id, {.isBuy = true});
    const std::int64_t cash = State().Cash;
    Tap("Status/Country");
    Tap(CountryRow(CountryType::Emirate) + "/Passport");
    Tap("AddNewOperation/Return");
    // A single request takes the button out of both rows while it runs, and the cash below shows
    // that it is free.
    EXPECT_THAT(Offers(CountryType::Turkey), IsEmpty());
    EXPECT_THAT(Offers(CountryType::Emirate), IsEmpty());
    EXPECT_EQ(State().Cash, cash);

    Tap("Adventure/Close");
    CollectOperations(*this);
    Tap("Status/Country");
    // With the passport in hand Turkey can be travelled to at once, while the Emirates still ask
    // for a visa.
    EXPECT_THAT(Offers(CountryType::Turkey), ElementsAre("Launch"));
    EXPECT_THAT(Offers(CountryType::Emirate), ElementsAre("Visa"));
}

TEST_F(Travel, AVisaTakesAFinishedDegreeItsPriceAndItsTime) {
    Game().SavePlayerCountry(Emirates->Id, {.isBuy = true});
    Game().UpdatePlayer({.hasPassport = true});
    const int degree = Emirates->PreRequestEducations.at(0)->EducationId;
    // Sets the cash first, then opens the dialog if none is open and leaves a visa panel that
    // still is. The panel is thus opened anew each time, with the cash to be tested.
    const auto openVisa = [this](std::int64_t cash) {
        Drive::SetCash(cash);
        if (State().Dialog.empty()) Tap("Status/Country");
        if (CanTap("VisaPanel/Return")) Tap("VisaPanel/Return");
        Tap(CountryRow(CountryType::Emirate) + "/Visa");
    };
    // The guide hears of a request sent as it does of a job taken.
    int sentCount = 0;
    const Engine::Tracked listener;
    Hub().OnSelectEmployee.Subscribe(&listener, [&] { ++sentCount; });

    // The degree is begun but not taken, so the full price alone does not let the request be sent.
    Game().InsertPlayerEducation(degree, Platform::UtcNow(), false);
    openVisa(Emirates->VisaPrice);
    EXPECT_FALSE(CanTap("VisaPanel/Send"));
    EXPECT_TRUE(HasText("مدرک لازم را هنوز نگرفته‌ای"));
    Tap("VisaPanel/Degrees/Row_1");
    EXPECT_EQ(State().View, "Education");

    Game().UpdatePlayerEducation(degree, {.isTake = true});
    openVisa(Emirates->VisaPrice - 1);
    EXPECT_FALSE(CanTap("VisaPanel/Send"));
    EXPECT_TRUE(HasText("کافی نیست"));

    // The cash is counted again at the last moment.
    openVisa(Emirates->VisaPrice);
    Drive::SetCash(Emirates->VisaPrice - 1);
    Tap("VisaPanel/Send");
    Tap("NotEnoughCash/Return");
    // Country ids count from 1 in the order of this list, hence the index of the id less one.
    EXPECT_FALSE(Game().GetAllCountries().at(Emirates->Id - 1)->IsSendVisaRequest);
    EXPECT_EQ(sentCount, 0);

    // The 7 left over show that the price was paid once.
    Drive::SetCash(Emirates->VisaPrice + 7);
    Tap("VisaPanel/Send");
    Tap("AddNewOperation/Return");
    EXPECT_EQ(sentCount, 1);
    EXPECT_EQ(State().Cash, 7);
    EXPECT_THAT(Offers(CountryType::Emirate), IsEmpty());
    Tap("Adventure/Close");
    CollectOperations(*this);
    FlyTo(*this, CountryType::Emirate);
    EXPECT_EQ(State().Country, "Emirate");
}

// Each country's row in the catalogue names its music, and its folder the pictures of its banks.
TEST_F(Travel, ACountryPlaysItsOwnMusicAndShowsItsOwnBanks) {
    const auto bankPictures = [this] {
        OpenMenuEntry("Banks");
        std::vector<std::string> pictures;
        // Reads the pictures from the rows themselves, in list order, so both the choice of banks
        // and their order are compared.
        for (const auto& row : SceneScript<GamePlay::Banks>().ParentDataListViewObject->Rows()) {
            pictures.push_back(row->IconSpriteRenderer->Picture());
        }
        return pictures;
    };
    EXPECT_THAT(MusicAfterTheFades(), ElementsAre("Iran"));
    EXPECT_THAT(bankPictures(), ElementsAre("emoji/bank", "emoji/seedling", "emoji/ship", "emoji/handshake",
                                            "emoji/classical-building"));

    Game().UpdatePlayer({.hasPassport = true});
    Drive::SetLevel(Turkey->Level);
    Drive::SetGold(Turkey->UnlockGoldCount);
    Tap("Status/Country");
    Tap(CountryRow(CountryType::Turkey) + "/Unlock");
    Tap("PayGold/Pay");
    Tap(CountryRow(CountryType::Turkey) + "/Launch");
    ConfirmJourney(*this);
    // A single entry also means that the music of the country left behind has stopped.
    EXPECT_THAT(MusicAfterTheFades(), ElementsAre("Turkey"));
    EXPECT_THAT(bankPictures(), ElementsAre("emoji/tulip", "emoji/crescent-moon", "emoji/bridge-at-night"));
}

TEST_F(Travel, WhatIsEarnedAbroadStaysThereAndHomeIsAsItWasLeft) {
    // Gold is left out because the unlock spends it after home is recorded; with it, home could
    // not compare equal on the return.
    const auto standing = [this] {
        const auto state = State();
        return std::tuple(state.Country, state.Cash, state.Level, state.Incomes.size());
    };
    Game().UpdatePlayer({.hasPassport = true});
    Drive::SetLevel(Turkey->Level);
    Drive::SetGold(Turkey->UnlockGoldCount);
    Drive::SetCash(7'777);
    const auto home = standing();

    Tap("Status/Country");
    Tap(CountryRow(CountryType::Turkey) + "/Unlock");
    Tap("PayGold/Pay");
    Tap(CountryRow(CountryType::Turkey) + "/Launch");
    ConfirmJourney(*this);
    // A first arrival starts from the default cash, level 1 and no incomes, whatever the player
    // had at home.
    EXPECT_EQ(standing(), std::tuple("Turkey", PlayerDefaults().DefaultCash, 1, 0U));

    const EmployeePtr job = Game().GetAllEmployees(CountryType::Turkey).front();
    OpenOffer(*this, *job);
    SelectOffer(*this);
    CollectOperations(*this);
    Tap("Tasks/IncomesTab");
    // One second past the end of the running period, so that the income is ready to collect.
    Away(State().Incomes.at(0).SecondsLeft + 1);
    const std::int64_t cash = State().Cash;
    Tap("Incomes/Row_1/Collect");
    EXPECT_EQ(State().Cash, cash + job->RawIncome);
    const auto abroad = standing();

    FlyTo(*this, CountryType::Iran);
    EXPECT_EQ(standing(), home);
    FlyTo(*this, CountryType::Turkey);
    ComeBack(60);
    EXPECT_EQ(standing(), abroad);
}

// What may open while the journey's screen still covers the game, which must wait for it to lift.
struct Hidden {
    // Also becomes the last part of the test's name, so it must be unique and made of letters and
    // digits as GoogleTest requires.
    std::string Name;
    // The guide is on, and offers its first step as the game opens.
    bool IsGuided = false;
    // On the game's first frame.
    std::function<void(GameTest&)> Open;
    // A control of what was opened, or of the game beneath.
    std::string Control;

    // GoogleTest finds this through the argument's type and prints the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const Hidden& hidden, std::ostream* out) { *out << hidden.Name; }
};

class UnderTheJourney : public Travel, public testing::WithParamInterface<Hidden> {
protected:
    // Where the control is drawn, if it is, and else the middle of the screen.
    Platform::Vec2 Where(std::string_view path) {
        Engine::Stage& stage = Engine::Stage::Current();
        std::optional<Engine::Rect> bounds;
        // Goes through everything that is drawn, not just what answers a tap, since under the
        // journey's screen there are no targets to ask for. If several paths match, the last one
        // visited is kept.
        stage.ForEachShown([&](Engine::Object& object, const Engine::Placement& place) {
            if (Drive::PathEndsWith(object.Path(), path)) bounds = place.VisibleBounds();
        });
        if (bounds) return stage.GetCamera().DesignToScreen(*bounds).Centre();
        return {Options.Size.Width * 0.5f, Options.Size.Height * 0.5f};
    }
};

TEST_P(UnderTheJourney, NothingAnswersATapUntilItHasLifted) {
    Game().UpdateTutorial({.isEnable = GetParam().IsGuided});
    SetOut(*this, Turkey);
    // Steps one frame at a time, so the loop stops on the first frame of the game's scene. The
    // limit of 60 keeps a failed journey from looping forever.
    for (int frame = 0; frame < 60 && State().Scene != "GamePlay"; ++frame) Step();
    ASSERT_TRUE(Lifts());
    EXPECT_THAT(Drive::Targets(), IsEmpty()) << "the game's first frame";

    GetParam().Open(*this);
    // Long enough for the guide's delay, which is shorter than the lift.
    Wait(0.6);
    ASSERT_TRUE(Lifts());
    EXPECT_THAT(Drive::Targets(), IsEmpty());
    // Taps where the control is, or will be, while it is covered. The checks after the lift show
    // that this tap was not kept and carried out late.
    Driver().Tap(Where(GetParam().Control));
    ASSERT_FALSE(Driver().HasQuit());

    ASSERT_TRUE(WaitUntil([] { return !Lifts(); }, 2));
    EXPECT_TRUE(WaitUntil([&] { return CanTap(GetParam().Control); }, 1)) << GetParam().Control;
    EXPECT_EQ(State().View, "Home");
    EXPECT_FALSE(State().IsMenuOpen);
}

// Each case names a control that answers once the screen has lifted. The last argument turns the
// Name of the case into the name of the test.
INSTANTIATE_TEST_SUITE_P(
    Journey, UnderTheJourney,
    testing::Values(Hidden{"TheGame", false, [](GameTest&) {}, "Status/Menu"},
                    Hidden{"TheBackKey", false, [](GameTest& test) { test.Driver().Back(); }, "Status/Menu"},
                    Hidden{"TheSceneStartedAgain", false, [](GameTest&) { Drive::SetRegistered(); }, "Status/Menu"},
                    Hidden{"AGuideStep", true, [](GameTest&) {}, "Tutorial/Speech/Next"},
                    Hidden{"ADialog", false, [](GameTest&) { GamePlay::Views().ShowAdventureDialog(); },
                           "Adventure/Close"}),
    [](const auto& info) { return info.param.Name; });

// Home earns while the player is abroad, so that the welcome back opens under the journey's screen on the way home.
class BackKeyUnderTheJourney : public Travel, public testing::WithParamInterface<int> {};

TEST_P(BackKeyUnderTheJourney, DoesNothingUntilItHasLiftedAndThenWorksAsEver) {
    const EmployeePtr job = Game().GetAllEmployees(CountryType::Iran).front();
    Game().InsertPlayerEmployee(job->Id);
    // The job is taken and collects by itself from now on, so it earns while the player is away.
    Game().UpdatePlayerJob(
        *job, {.isTake = true, .isAutoCalculateIncome = true, .lastCalculateIncomeTime = Platform::UtcNow()});
    Game().SavePlayerCountry(Turkey->Id, {.isBuy = true});
    SetOut(*this, Turkey);
    AwaitGamePlay();
    // Two income periods, turned from months into seconds, give home something to report on the
    // return.
    Away(2.0 * job->IncomePeriod() * Tuning().MonthSecond);

    SetOut(*this, Game().GetCountryByType(CountryType::Iran));
    for (int frame = 0; frame < 60 && State().Dialog != "Return"; ++frame) Step();
    // The dialog must be open while the screen still covers it, or the presses below would not
    // test what they should.
    ASSERT_EQ(State().Dialog, "Return");
    ASSERT_TRUE(Lifts());
    for (int press = 0; press < GetParam(); ++press) Driver().Back();
    ASSERT_TRUE(Lifts()) << "pressed while the journey's screen was still over the game";

    ASSERT_TRUE(WaitUntil([] { return !Lifts(); }, 2));
    EXPECT_EQ(State().Country, "Iran");
    EXPECT_EQ(State().Dialog, "Return");
    EXPECT_EQ(State().Message, "");
    EXPECT_FALSE(State().IsMenuOpen);
    // Now the key works step by step: the first press closes the dialog and the second asks about
    // leaving.
    Back();
    EXPECT_EQ(State().Dialog, "");
    Back();
    EXPECT_EQ(State().Message, "Exit");
}

// Three presses would go past the dialog and on to the exit question if they were obeyed, where
// one would just close the dialog.
INSTANTIATE_TEST_SUITE_P(Presses, BackKeyUnderTheJourney, testing::Values(1, 3));

TEST_F(Travel, APlayerWhoArrivesWithoutUnlockingStillHasAStartAndAWayHome) {
    // Moves the player by data alone, with no unlock and no journey, so the start abroad has to be
    // made when the game comes back.
    Game().UpdatePlayer({.countryId = Turkey->Id});
    ComeBack(60);
    EXPECT_EQ(State().Level, 1);
    EXPECT_EQ(State().Cash, PlayerDefaults().DefaultCash);
    FlyTo(*this, CountryType::Iran);
    EXPECT_EQ(State().Country, "Iran");
}

}  // namespace
}  // namespace Testing
