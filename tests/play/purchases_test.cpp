// Buying assets, moving into a residence and opening a bank account, and how a cost is written.
#include "scenes/widgets/theme.h"
#include "screens/charities/paper_korvel.h"
#include "screens/mini_games/mini_game.h"
#include "screens/travel/adventure.h"
#include "support/event_steps.h"
#include "support/mini_game_steps.h"
#include "support/offer_steps.h"
#include "support/travel_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
// Plays purchases through the game's own dialogs and checks cash, level, safe capacity and the
// offer's state after each step. Most tests set the level and the cash that an offer needs, open
// it, press its button and then collect the running operation. That last step matters: paying only
// starts an operation, and the gain in level or capacity shows once it is collected. A second,
// parameterised suite opens screens that ask for a cost and compares the text's colour with
// whether the player can pay.
constexpr CountryType Iran = CountryType::Iran;

class Purchases : public GameTest {
protected:
    void SetUp() override { StartAsPlayer(); }

    // Sets both flags directly, for tests in which the documents are not the subject.
    // ObtainDocument earns one through the dialogs instead.
    static void GiveDocuments() { Game().UpdatePlayer({.hasNationalCard = true, .hasBirthCertificate = true}); }

    // Starts in the profile dialog.
    void ObtainDocument(const std::string& name) {
        Tap(name + "/Request");
        Tap("ProfileInformationSaved/Yes");
        // The document is requested as an operation, so it has to be collected before an offer
        // that needs it is opened again.
        CollectOperations(*this);
    }

    // Brings exactly the price, and presses the dialog's button.
    template <class Offer>
    void Request(const Offer& offer) {
        // Exact cash makes the callers' checks sharp: 0 left means that the price was taken once
        // and in full, and an untouched price means that nothing was charged.
        Drive::SetCash(offer.Price);
        OpenOffer(*this, offer);
        SelectOffer(*this);
        // A failed ASSERT leaves only this helper, and the calling test goes on. The row is read
        // once the dialog has closed.
        ASSERT_EQ(State().Dialog, "");
        EXPECT_TRUE(RowOf(offer).ListRowDataObject.IsInOperation);
    }

    // Reopens the offer to see that it carries the mark and cannot be requested again. It leaves
    // through Return, so the next step starts without this dialog.
    template <class Offer>
    void ExpectHeld(const Offer& offer, std::string_view mark) {
        OpenOffer(*this, offer);
        EXPECT_NO_THROW(TextAt(mark));
        EXPECT_FALSE(CanTap("Select"));
        Tap("Return");
    }
};

TEST_F(Purchases, EachKindOfAssetIsBoughtOnceAndAddsToTheLevel) {
    // One asset of each kind, held by the common pointer type so that a single loop can put them
    // all through the same steps.
    const AssetPtr assets[] = {Game().GetAllPersonalItems(Iran).front(), Game().GetAllMotorcycles(Iran).front(),
                               Game().GetAllCars(Iran).front(),
                               Game().GetAllEstates(Iran, static_cast<int>(EsateType::Maghazeh)).front()};
    Game().UpdatePlayer(
        {.takeBankAccountId = Game().GetAllBankAccounts(Iran).front()->BankAccountId, .isTakeBankAccount = true});
    for (const AssetPtr& asset : assets) {
        SCOPED_TRACE(asset->FullName());
        Drive::SetLevel(asset->Level);
        // Leaves a gap to the next level that equals the asset's price. With a maximum of 1000 and
        // a price of 300, progress starts at 700, and collecting the asset raises the level by
        // exactly one. The maximum is read after SetLevel, so it belongs to the level just set.
        Game().UpdatePlayer({.levelProgressValue = Game().Player.MaxLevelProgressValue() - asset->Price});
        Request(*asset);
        EXPECT_EQ(State().Cash, 0);
        ExpectHeld(*asset, "InProgress");
        // Paying alone must not raise the level; the same check after the collection expects one
        // more.
        EXPECT_EQ(State().Level, asset->Level);
        CollectOperations(*this);
        EXPECT_EQ(State().Level, asset->Level + 1);
        ExpectHeld(*asset, "Taken");
    }
}

TEST_F(Purchases, AnAssetNeedsItsLevelAndItsPrice) {
    const MotorcyclePtr motorcycle = Game().GetAllMotorcycles(Iran).front();
    // The price is on hand here, so a shortage of cash cannot be what keeps the button from being
    // tapped.
    Drive::SetCash(motorcycle->Price);
    OpenOffer(*this, *motorcycle);
    EXPECT_FALSE(CanTap("Select"));
    Tap("LevelHint/Go");
    EXPECT_EQ(GamePlay::Views().CurrentViewType(), ViewType::AssetsType);

    Drive::SetLevel(motorcycle->Level);
    // One unit short at the right level. The button can now be tapped, and the refusal comes as a
    // message rather than as a disabled button.
    Drive::SetCash(motorcycle->Price - 1);
    OpenOffer(*this, *motorcycle);
    Tap("Select");
    EXPECT_EQ(State().Message, "NotEnoughCash");
    EXPECT_THAT(Game().GetAllPlayerAssets(Iran), testing::IsEmpty());
}

TEST_F(Purchases, DocumentsAResidenceAndAnAccountMakeTheCapacityGrow) {
    const EstatePtr residence = Game().GetAllResidenceEstates(Iran).front();
    const BankAccountPtr account = Game().GetAllBankAccounts(Iran).front();
    const std::int64_t firstCapacity = State().Capacity;
    // Set once for the whole test, so the account's level has to be enough for the residence as
    // well.
    Drive::SetLevel(account->Level);
    Game().UpdatePlayer({.phoneNumber = "09120000000"});

    OpenOffer(*this, *residence);
    EXPECT_FALSE(CanTap("Select"));
    // This requirement's row leads to the profile dialog, which is where ObtainDocument has to
    // start.
    Tap("Estate/Requirements/Row_1");
    ObtainDocument("BirthCertificate");

    Request(*residence);
    EXPECT_EQ(State().Cash, 0);
    // The capacity stays as it was while the move is still in operation.
    EXPECT_EQ(State().Capacity, firstCapacity);
    CollectOperations(*this);
    // The residence's capacity takes the place of the first one and is not added to it. The
    // account does the same further down.
    EXPECT_EQ(State().Capacity, residence->KorvelSafeCapacity);
    ExpectHeld(*residence, "Taken");

    OpenOffer(*this, *account);
    EXPECT_FALSE(CanTap("Select")) << "the national card is missing";
    Tap("Return");
    OpenMenuEntry("Profile");
    ObtainDocument("NationalCard");

    Request(*account);
    EXPECT_EQ(State().Cash, account->Price) << "the price only has to be on hand";
    ExpectHeld(*account, "InProgress");
    CollectOperations(*this);
    EXPECT_EQ(State().Capacity, account->KorvelSafeCapacity);
    ExpectHeld(*account, "Taken");
}

// The dialog says what the price buys, such as a year's lease, and leaves the line out for an estate that says nothing.
TEST_F(Purchases, AnEstateShowsItsDescriptionOnlyWhenItHasOne) {
    const EstatePtr home = Game().GetAllResidenceEstates(Iran, static_cast<int>(EsateType::Maskooni)).front();
    const auto workshops = Game().GetAllEstates(Iran, static_cast<int>(EsateType::Kargah));
    const auto bare =
        std::ranges::find_if(workshops, [](const EstatePtr& estate) { return estate->Description.empty(); });
    // Stops the test before the end iterator could be dereferenced below.
    ASSERT_NE(bare, workshops.end());
    const EstatePtr workshop = *bare;
    ASSERT_FALSE(home->Description.empty());
    for (const EstatePtr& estate : {home, workshop}) {
        SCOPED_TRACE(estate->Id);
        OpenOffer(*this, *estate);
        // Kept in a local because the iterator found below points into it.
        const auto texts = Texts();
        const auto line = std::ranges::find_if(texts, [](const Drive::ShownText& text) {
            return Drive::PathEndsWith(text.Path, "Estate/Facts/Description");
        });
        // A line that is not shown counts as an empty text, so one comparison serves both estates:
        // the home must show its description, and the workshop must show none.
        EXPECT_EQ(line == texts.end() ? "" : line->Text,
                  estate->Description.empty() ? "" : Fa::ToFaString(estate->Description));
        Tap("Return");
    }
}

TEST_F(Purchases, AnAccountIsRefusedWithoutItsPriceOnHand) {
    const BankAccountPtr account = Game().GetAllBankAccounts(Iran).front();
    // With the documents and the level in place, the price is the only thing left to fall short.
    GiveDocuments();
    Drive::SetLevel(account->Level);
    Drive::SetCash(account->Price - 1);
    OpenOffer(*this, *account);
    Tap("Select");
    EXPECT_EQ(State().Message, "NotEnoughCash");
    EXPECT_FALSE(Game().Player.TakeBankAccount);
}

TEST_F(Purchases, ANewResidenceRequestReplacesThePendingOneAndBothAreCharged) {
    const auto guestHouses = Game().GetAllResidenceEstates(Iran, static_cast<int>(EsateType::MosaferKhaneh));
    // The references point to estates reached through the list, which lives until the test ends.
    const DataObject::Estate& first = *guestHouses.at(0);
    const DataObject::Estate& second = *guestHouses.at(1);
    GiveDocuments();
    Drive::SetLevel(second.Level);
    Engine::Tracked listener;
    std::string heard;
    // Both handlers append to one string, so the check below covers order and number: an event
    // that came twice, or the two in reverse, would give another text.
    Hub().OnDisplayPlayerResidenceHasCardRequired.Subscribe(&listener, [&] { heard += "documents "; });
    Hub().OnEstateDialogClose.Subscribe(&listener, [&] { heard += "closed"; });
    Request(first);
    EXPECT_EQ(heard, "documents closed");

    // The first request has used up its own price. Bringing only the second price and ending at 0
    // shows that the second is charged in full, with nothing given back for the first.
    Drive::SetCash(second.Price);
    TapRow(*this, RowOf(second));
    SelectOffer(*this);
    EXPECT_EQ(State().Cash, 0);
    EXPECT_FALSE(RowOf(first).ListRowDataObject.IsInOperation);
    CollectOperations(*this);
    // One collection leaves no operation behind, so the replaced request does not linger beside
    // the new one.
    EXPECT_THAT(State().Operations, testing::IsEmpty());
    EXPECT_EQ(State().Capacity, second.KorvelSafeCapacity);
}

TEST_F(Purchases, AnEventsBanksAndBusinessesGoByItsOwnNames) {
    EnterFixtureEvent(*this);

    OpenOffer(*this, *Game().GetBankAccountById(2));
    EXPECT_EQ(TextAt("BankAccountDetail/Facts/Bank"), Fa::ToFaString("صندوق نخل"));
    EXPECT_EQ(TextAt("BankAccountDetail/Facts/Account"), Fa::ToFaString("مروارید"));
    Tap("Return");
    // The event's businesses are asked for without a country, unlike the queries for Iran above.
    OpenOffer(*this, *Game().GetAllBusinesses(std::nullopt).front());
    EXPECT_EQ(TextAt("BusinessDetail/Facts/Type"), Fa::ToFaString("فروشگاه"));
}

struct Cost {
    std::string Name;
    // Opens the screen that asks for the cost.
    std::function<void(GameTest&)> Open;
    // A function rather than a stored reference, because the text is looked up after Open has
    // brought its screen up, anew in each round.
    std::function<Engine::TextMesh&()> Text;

    // The suite takes its test names from this output, so Name has to be unique and keep to
    // letters and digits.
    friend void PrintTo(const Cost& cost, std::ostream* out) { *out << cost.Name; }
};

class Costs : public GameTest, public testing::WithParamInterface<Cost> {};

// Green is for what the player collects or confirms; a cost is in ink, or in red while it cannot be paid.
TEST_P(Costs, AreInInkOrInRedWhileThePlayerCannotPay) {
    StartAsPlayer();
    Game().UpdatePlayer({.hasPassport = true});
    for (const auto type : {CountryType::Turkey, CountryType::Emirate})
        Game().SavePlayerCountry(Game().GetCountryByType(type)->Id, {.isBuy = true});
    // Open runs twice in one test, first without cash and then with it, so Back has to lead to
    // where Open can start again.
    for (const bool canPay : {false, true}) {
        SCOPED_TRACE(canPay ? "with the cash" : "without it");
        Drive::SetCash(canPay ? 1'000'000'000 : 0);
        GetParam().Open(*this);
        EXPECT_EQ(GetParam().Text().Style().Color, canPay ? Scenes::Colors::Ink : Scenes::Colors::Red);
        Back();
    }
}

INSTANTIATE_TEST_SUITE_P(
    , Costs,
    testing::Values(
        Cost{"PaperCash", [](GameTest& game) { game.Tap("Status/PaperCash"); },
             []() -> Engine::TextMesh& { return *SceneScript<GamePlay::Dialog::PaperKorvel>().CashValueTextMesh; }},
        Cost{"MiniGameStake",
             [](GameTest& game) {
                 // The mini game is reached from an operation's row, so an operation has to be
                 // running first.
                 StartLongOperation(game);
                 game.Tap("Row_1/MiniGame");
             },
             []() -> Engine::TextMesh& { return *SceneScript<GamePlay::Dialog::MiniGame>().InfoPriceValueTextMesh; }},
        Cost{"Visa",
             [](GameTest& game) {
                 game.Tap("Status/Country");
                 game.Tap(CountryRow(CountryType::Emirate) + "/Visa");
             },
             []() -> Engine::TextMesh& { return *SceneScript<GamePlay::Dialog::Adventure>().VisaPriceValueTextMesh; }}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace Testing
