// Buying paper cash, and earning good grades with it.
#include "platform/environment.h"
#include "support/offer_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays the purchase of paper cash and the support of a charity, with amounts set to the very edge
// of what is needed. The first test reads which buttons respond as the cash runs out. The second
// starts with three unmet conditions and meets them one at a time, calling UnmetConditions after
// each step, before it gives the support and collects its grades.
struct Charities : GameTest {
    void SetUp() override { StartAsPlayer(); }

    // Keeps the order in which the buttons were passed, so the result can be compared element by
    // element.
    std::vector<std::string> Enabled(std::initializer_list<const char*> buttons) {
        std::vector<std::string> enabled;
        for (const char* button : buttons) {
            if (CanTap(button)) enabled.emplace_back(button);
        }
        return enabled;
    }

    // Opens the first charity, and gives the tabs whose condition fails.
    std::vector<std::string> UnmetConditions() {
        // One step back must be enough to close whatever is open, since the status bar is tapped
        // next.
        if (!State().Dialog.empty()) Back();
        Tap("Status/GoodGrade");
        Tap("Charities/Row_1");
        std::vector<std::string> unmet;
        for (const std::string tab : {"Cost", "Accountant", "Education"}) {
            if (ObjectAt("Dialogs/GoodGrade/Detail/" + tab + "Tab/Unmet").IsShown()) unmet.push_back(tab);
        }
        // Checked on each call: the button works exactly when no tab shows an unmet condition.
        EXPECT_EQ(CanTap("Detail/Support"), unmet.empty());
        return unmet;
    }
};

TEST_F(Charities, NoMorePaperCashCanBeChosenThanTheCashBuys) {
    const std::int64_t unit = Tuning().PaperKorvelUnitPrice;
    const auto buttons = [this] { return Enabled({"Count/Down", "Count/Up", "Buy"}); };
    // Two and a half units of cash: two can be bought, and half a unit stays over.
    Drive::SetCash(unit * 5 / 2);
    Tap("Status/PaperCash");
    EXPECT_THAT(buttons(), ElementsAre("Count/Up", "Buy"));
    const Platform::Rect up = Drive::RequireTarget("Count/Up").Bounds;
    // The long press must stop at 2 by itself, where the cash ends.
    Driver().Hold(up.Centre(), 2);
    EXPECT_EQ(TextAt("Count/Value"), "2");
    EXPECT_THAT(buttons(), ElementsAre("Count/Down", "Buy"));

    Tap("Buy");
    Tap("Confirm/Return");
    // Turning back at the question buys nothing.
    EXPECT_EQ(Game().Player.PaperKorvelCount, 0);
    Tap("Buy");
    Tap("Confirm/Yes");
    EXPECT_EQ(State().Cash, unit / 2);
    EXPECT_EQ(TextAt("PaperKorvel/Held"), "2");
    EXPECT_EQ(TextAt("Count/Value"), "1");
    // Half a unit buys nothing more, so even the starting count of 1 cannot be bought.
    EXPECT_THAT(buttons(), IsEmpty());
}

TEST_F(Charities, ASupportTakesPaperCashAndAnAccountantAndEarnsGoodGrades) {
    const CharityPtr charity = Game().GetAllCharities(CountryType::Iran).front();
    const EmployeePtr job = As<DataObject::Employee>(charity->AccountantJobs.at(0));
    const int degree = charity->Educations.at(0)->EducationId;
    Drive::SetCash(job->Price);
    OpenOffer(*this, *job);
    SelectOffer(*this);
    CollectOperations(*this);
    // Enrolled but not finished, which does not yet meet the condition.
    Game().InsertPlayerEducation(degree, Platform::UtcNow(), false);
    // One short, so the single purchase further down closes the gap exactly.
    Game().UpdatePlayer({.paperKorvelCount = charity->PaperKorvelCount - 1});
    EXPECT_THAT(UnmetConditions(), ElementsAre("Cost", "Accountant", "Education"));

    Game().UpdatePlayerEducation(degree, {.isTake = true});
    EXPECT_THAT(UnmetConditions(), ElementsAre("Cost", "Accountant"));

    Back();
    Drive::SetGold(1000);
    Tap("Tasks/IncomesTab");
    Tap("Incomes/Row_1/Accountant");
    Tap("PayGold/Pay");
    EXPECT_THAT(UnmetConditions(), ElementsAre("Cost"));

    Back();
    Drive::SetCash(Tuning().PaperKorvelUnitPrice);
    Tap("Status/PaperCash");
    Tap("Buy");
    Tap("Confirm/Yes");
    ASSERT_THAT(UnmetConditions(), IsEmpty());

    Tap("Detail/Support");
    Tap("Confirm/Yes");
    EXPECT_EQ(State().Dialog, "");
    EXPECT_EQ(Game().Player.PaperKorvelCount, 0);
    // The paper cash goes at once, but the grades come only when the operation is collected.
    EXPECT_EQ(Game().Player.GoodGradeCount, 0);
    const std::int64_t cash = State().Cash;
    CollectOperations(*this);
    EXPECT_EQ(Game().Player.GoodGradeCount, charity->GoodGradeCount);
    EXPECT_EQ(State().Cash, cash) << "the accountant has left";
}

}  // namespace
}  // namespace Testing
