// The browse views, the assets view, and the education dialog with its quiz.
#include "play/screens/all_screens.h"
#include "support/quiz_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
// Lists the screens of the browse views and of the education dialog with its quiz. Small builders
// turn a menu entry, a path of taps or a quiz step into a Screen, and the work is done only when
// its Open function runs. Fresh screens show a new player's empty views, while browsed ones first
// fill the player's records directly, without going through any purchase. The quiz screens begin
// at the same degree's dialog and go on from there.
constexpr CountryType Iran = CountryType::Iran;

// The dearest thing of each kind is held, and the cheapest is on its way.
void GiveHoldings() {
    const auto degrees = Game().GetAllEducations(Iran);
    Game().InsertPlayerEducation(degrees.back()->EducationId, Platform::UtcNow(), true);
    // The last argument tells a finished degree from one still in progress, and the
    // DegreeInProgress screen relies on this unfinished one.
    Game().InsertPlayerEducation(FirstDegree(true)->EducationId, Platform::UtcNow(), false);

    const auto businesses = Game().GetAllBusinesses(Iran);
    for (const BusinessPtr& business : {businesses.back(), businesses.front()})
        Game().AddPlayerBusiness(Iran, business);
    // Only the dearest business is marked as taken; the cheapest stays as it was added.
    Game().UpdatePlayerJob(*businesses.back(), {.isTake = true});

    const auto accounts = Game().GetAllBankAccounts(Iran);
    Game().UpdatePlayer({.takeBankAccountId = accounts.back()->BankAccountId, .isTakeBankAccount = true});
    // Order matters: both calls write the same two fields, so swapping them would end with an
    // account taken instead of one pending.
    Game().UpdatePlayer({.takeBankAccountId = accounts.front()->BankAccountId, .isTakeBankAccount = false});
    Game().UpdatePlayer(
        {.takeResidenceEstateId = Game().GetAllResidenceEstates(Iran).front()->Id, .isTakeResidenceEstate = true});

    const auto items = Game().GetAllPersonalItems(Iran);
    // The element type is spelled out because a personal item and a car come as different pointer
    // types, which a plain braced list could not bring together.
    for (const AssetPtr& asset : std::vector<AssetPtr>{items.front(), Game().GetAllCars(Iran).back()}) {
        Game().AddPlayerAsset(Iran, asset->Id, asset->AssetType);
        Game().UpdatePlayerAsset(asset->Id, asset->AssetType, {.isTake = true});
    }
    // Added but not marked as taken, so it stays on its way. The list has to hold at least two
    // items.
    Game().AddPlayerAsset(Iran, items[1]->Id, AssetType::PersonalItems);
}

Screen Fresh(const std::string& entry) {
    return {entry + "Fresh", [=](GameTest& game) { game.OpenMenuEntry(entry); }};
}

// The taps are made in order after the menu entry is opened, each on what the one before brought
// up: EstateList taps a row of the kinds and then one of the estate kinds. With no taps, the
// screen is the entry's own view.
Screen Browsed(const std::string& name, const std::string& entry, const std::vector<std::string>& taps = {}) {
    return {name, [=](GameTest& game) {
                GiveHoldings();
                game.OpenMenuEntry(entry);
                for (const std::string& path : taps) game.Tap(path);
            }};
}

// Opens the quiz degree's dialog with exactly its price on hand and lets goOn continue. An empty
// goOn leaves the dialog itself as the screen.
Screen Degree(const std::string& name, const std::function<void(GameTest&)>& goOn) {
    return {name, [=](GameTest& game) {
                Drive::SetCash(FirstDegree(true)->Price);
                OpenOffer(game, *FirstDegree(true));
                goOn(game);
            }};
}

// Has the signature that goOn needs, so it can be passed as it is. The quiz must be paid for and
// the first question awaited before an answer can be chosen.
void MarkAnAnswer(GameTest& game) {
    PayForQuiz(game);
    AwaitFirstQuestion(game);
    ChooseAnswer(game, true);
    game.Driver().Tap("Questions/Next");
}

LIST_SCREENS(Browse, {
                         Fresh("Education"),
                         Fresh("Business"),
                         Fresh("Banks"),
                         Fresh("PlayerResidence"),
                         Fresh("Assets"),
                         Browsed("MyDegrees", "Education"),
                         Browsed("DegreeList", "Education", {"Kinds/Row_1"}),
                         Browsed("LicenceList", "Education", {"Kinds/Row_2"}),
                         Browsed("MyBusinesses", "Business"),
                         Browsed("BusinessList", "Business", {"Kinds/Row_1"}),
                         Browsed("MyAccounts", "Banks"),
                         Browsed("AccountList", "Banks", {"Kinds/Row_1"}),
                         Browsed("ResidenceList", "PlayerResidence", {"Kinds/Row_1"}),
                         Browsed("MyAssets", "Assets"),
                         Browsed("PersonalItemList", "Assets", {"Kinds/Row_1"}),
                         Browsed("MotorcycleList", "Assets", {"Kinds/Row_2"}),
                         Browsed("CarList", "Assets", {"Kinds/Row_3"}),
                         Browsed("EstateKinds", "Assets", {"Kinds/Row_4"}),
                         Browsed("EstateList", "Assets", {"Kinds/Row_4", "EstateKinds/Row_5"}),
                     });

LIST_SCREENS(Education,
             {
                 Degree("DegreeWithQuiz", [](GameTest&) {}),
                 Browsed("DegreeInProgress", "Education", {"Kinds/Row_1", "Entries/Row_1"}),
                 {"DegreeOutOfReach", [](GameTest& game) { OpenOffer(game, *Game().GetAllEducations(Iran).back()); }},
                 Degree("QuizRules", [](GameTest& game) { game.Tap("TakeQuiz"); }),
                 Degree("QuizCountDown", PayForQuiz),
                 Degree("QuizQuestion", MarkAnAnswer),
                 Degree("QuizLastQuestion",
                        [](GameTest& game) {
                            PayForQuiz(game);
                            AwaitFirstQuestion(game);
                            // Taps Next one time fewer than there are questions, which ends on the
                            // last one: with 5 questions it taps 4 times. No answer is chosen on
                            // the way.
                            for (int question = 1; question < FirstDegree(true)->QuestionCount; ++question) {
                                // Lets the question come to rest before Next is tapped, and the
                                // settling after the loop does the same for the last question.
                                game.Settle();
                                game.Tap("Questions/Next");
                            }
                            game.Settle();
                        }),
                 Degree("QuizPassed", [](GameTest& game) { SitQuiz(game, FirstDegree(true)->QuestionCount); }),
                 Degree("QuizFailed", [](GameTest& game) { SitQuiz(game, 1); }),
             });

}  // namespace
}  // namespace Testing
