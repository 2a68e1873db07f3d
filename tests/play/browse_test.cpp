// The views that list what is on offer by kind, and what the player holds.
#include "support/event_steps.h"
#include "support/offer_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
// Walks the views that sort offers and belongings by kind, from the list of kinds down to its rows
// and up again. The tests enter from the menu, go down by row number or by title, and read the
// title as a trail with the deepest level first. Where a holding is needed, it is written straight
// into the game, and the test then looks at the marks on its row.
constexpr CountryType Iran = CountryType::Iran;

class Browsing : public GameTest {
protected:
    void SetUp() override { StartAsPlayer(); }
};

TEST_F(Browsing, TheBackKeyTheBackButtonAndTheMenuAllLeadToTheKinds) {
    // Pairs each menu entry with the list that its first kind opens.
    for (const auto& [entry, list] : std::map<std::string, std::string>{{"Education", "Entries"},
                                                                        {"Business", "Entries"},
                                                                        {"Banks", "Entries"},
                                                                        {"PlayerResidence", "Entries"},
                                                                        {"Assets", "PersonalItems"}}) {
        SCOPED_TRACE(entry);
        OpenMenuEntry(entry);
        const std::string title = TextAt("Title");
        const std::function<void()> waysUp[] = {[&] { Back(); }, [&] { Tap("Back"); },
                                                [this, name = entry] { OpenMenuEntry(name); }};
        // Each way starts at the kinds and must end there, so the three can run in turn without
        // opening the view again.
        for (const auto& goUp : waysUp) {
            Tap("Kinds/Row_1");
            EXPECT_TRUE(CanTap(list + "/Row_1"));
            // The part before the mark is the kind, and the rest is the title seen one level up.
            EXPECT_THAT(TextAt("Title"), testing::EndsWith(" « " + title));
            goUp();
            EXPECT_FALSE(CanTap(list + "/Row_1"));
            EXPECT_EQ(TextAt("Title"), title);
        }
        // From the top, the back button leads home, as the back key does.
        Tap("Back");
        EXPECT_EQ(State().View, "Home");
    }
}

TEST_F(Browsing, AListKeepsItsLevelAndItsWayUpAfterAVisitToTheProfile) {
    for (const char* entry : {"PlayerResidence", "Banks"}) {
        SCOPED_TRACE(entry);
        OpenMenuEntry(entry);
        Tap("Kinds/Row_1");
        // Opened through the views, without leaving the list by a tap, so the list must still know
        // its kind and its way up when the profile closes.
        GamePlay::Views().ShowProfileDialog();
        Settle();
        Tap("Profile/Close");
        EXPECT_TRUE(CanTap("Entries/Row_1"));
        Tap("Back");
        EXPECT_TRUE(CanTap("Kinds/Row_1"));
    }
}

TEST_F(Browsing, EstatesHaveAThirdLevelAndLeaveOutTheResidences) {
    OpenMenuEntry("Assets");
    TapRowTitled(*this, "ملک");
    // Already one level down, so this title is the tail of the next one.
    const std::string title = TextAt("Title");
    TapRowTitled(*this, "مسکونی");
    EXPECT_EQ(TextAt("Title"), Fa::ToFaString("مسکونی") + " « " + title);
    for (const EstatePtr& estate : Game().GetAllEstates(Iran, static_cast<int>(EsateType::Maskooni))) {
        if (estate->IsResidential) {
            // RowOf throws when the estate has no row, which is how its absence is checked.
            EXPECT_ANY_THROW(RowOf(*estate));
        } else {
            EXPECT_NO_THROW(RowOf(*estate));
        }
    }
    Back();
    EXPECT_EQ(TextAt("Title"), title);
    // One step back reaches the kinds of estate, not the top list of kinds.
    EXPECT_TRUE(CanTap("EstateKinds/Row_1"));
}

TEST_F(Browsing, AnAssetIsMarkedOnItsWayAndCountedOnceItIsDelivered) {
    const CarPtr car = Game().GetAllCars(Iran).front();
    // Shares its id with the car. A look-up by id without the asset's type would mark this one as
    // held too.
    const MotorcyclePtr sameId = Game().GetMotorcycleById(car->Id);
    // Added but not yet taken: the row shows it on its way and the total stays at 0.
    Game().AddPlayerAsset(Iran, car->Id, AssetType::Car);
    OpenMenuEntry("Assets");
    EXPECT_EQ(TextAt("Totals/Count"), "0");
    TapRowTitled(*this, "ماشین");
    EXPECT_TRUE(RowOf(*car).InOperationObject->IsShown());
    EXPECT_FALSE(RowOf(*car).SelectedObject->IsShown());

    // The taking is what turns the mark and brings the asset into the count and the worth.
    Game().UpdatePlayerAsset(car->Id, AssetType::Car, {.isTake = true});
    Back();
    EXPECT_EQ(TextAt("Totals/Count"), "1");
    EXPECT_EQ(TextAt("Totals/Worth"), Fa::ToFaPriceInOneLine(car->Price));
    TapRowTitled(*this, "ماشین");
    EXPECT_TRUE(RowOf(*car).SelectedObject->IsShown());
    Back();
    TapRowTitled(*this, "موتورسیکلت");
    EXPECT_FALSE(RowOf(*sameId).SelectedObject->IsShown());
    // The motorcycle with the same id is still locked, although the car is held.
    EXPECT_TRUE(RowOf(*sameId).LevelPercentLockObject->IsShown());
}

TEST_F(Browsing, TheBanksViewListsThePlayersAccount) {
    const BankAccountPtr account = Game().GetAllBankAccounts(Iran).front();
    // Both fields are set: which account it is, and that it has been taken.
    Game().UpdatePlayer({.takeBankAccountId = account->BankAccountId, .isTakeBankAccount = true});
    OpenMenuEntry("Banks");
    EXPECT_TRUE(HasText(account->Name()));
    EXPECT_TRUE(RowOf(*account).SelectedObject->IsShown());
}

// The crumb names the kind of residence that was tapped, not the wider kind of estate that it lists.
TEST_F(Browsing, TheResidencesCrumbNamesTheKindThatWasTapped) {
    OpenMenuEntry("PlayerResidence");
    const std::string title = TextAt("Title");
    for (const KeyValuePtr& kind : Game().GetAllResidenceTypes()) {
        SCOPED_TRACE(kind->Name);
        TapRowTitled(*this, kind->Name);
        EXPECT_EQ(TextAt("Title"), Fa::ToFaString(kind->Name) + " « " + title);
        Back();
    }
}

TEST_F(Browsing, AnEventHasItsOwnBanksAndKindsOfResidence) {
    EnterFixtureEvent(*this);
    OpenMenuEntry("Banks");
    EXPECT_TRUE(HasText("صندوق دریا"));
    TapRowTitled(*this, "صندوق نخل");
    EXPECT_THAT(TextAt("Title"), testing::StartsWith(Fa::ToFaString("صندوق نخل")));
    // The other fund was on the list of kinds a moment ago, so its absence shows that the rows
    // belong to the tapped one.
    EXPECT_FALSE(HasText("صندوق دریا"));

    // Its id is that of the hotels outside.
    OpenMenuEntry("PlayerResidence");
    TapRowTitled(*this, "کلبه");
    EXPECT_TRUE(HasText("کلبه ساحلی"));
}

}  // namespace
}  // namespace Testing
