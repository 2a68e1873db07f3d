// Arranges situations through the facade.
#include "abuse/shortcuts.h"

#include <algorithm>

#include "app/main.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "gameplay/view_controller.h"

namespace Abuse {
namespace {

using namespace Korvel;

// Changes a running game directly through Game() and draws each choice from the session's dice.
// MakeRich leads: it settles the bank account, cash and level, lets the Give functions hand out a
// random share of the rest, and then launches the country again so that the screens match. The two
// journey functions choose a destination and share SetOut, which confirms it through the game's
// own dialog. The game must have been started before any of this but StartRich, which starts it
// itself.
void GiveJobs(Session& session, int level) {
    const CountryType country = Game().PlayerCountryType();
    const auto held = Game().GetAllPlayerJobs(country);
    for (const JobPtr& job : Game().GetAllJobs(country)) {
        const auto isSame = [&](const JobPtr& other) {
            // Both must match, so a job of another type with the same number does not count as
            // held.
            return other->Id == job->Id && other->JobType() == job->JobType();
        };
        // At level 3, a job of level 4 is passed over before the dice are thrown; the others have
        // one chance in three.
        if (job->Level > level || !session.OneIn(3) || std::ranges::any_of(held, isSame)) continue;
        // Businesses and employments are added by different calls, and the update below then marks
        // either kind as taken.
        if (const auto business = As<DataObject::BusinessBase>(job)) {
            Game().AddPlayerBusiness(country, business);
        } else {
            Game().InsertPlayerEmployee(job->Id);
        }
        Game().UpdatePlayerJob(*job, {.isTake = true,
                                      .isAutoCalculateIncome = session.OneIn(2),
                                      .lastCalculateIncomeTime = session.Driver().UtcNow()});
        // Stays inside the loop, so that a player who was given no job is not marked as having had
        // one.
        Game().UpdatePlayer({.isTakeFirstJob = true});
    }
}

void GiveDegreesAndPremises(Session& session) {
    const CountryType country = Game().PlayerCountryType();
    const auto held = Game().GetAllPlayerEducations(country);
    for (const EducationPtr& degree : Game().GetAllEducations(country)) {
        const auto isSame = [&](const EducationPtr& other) { return other->EducationId == degree->EducationId; };
        // Here the hit skips: two in three of the missing degrees are given, against one in three
        // of the jobs.
        if (session.OneIn(3) || std::ranges::any_of(held, isSame)) continue;
        Game().InsertPlayerEducation(degree->EducationId, session.Driver().UtcNow(), true);
    }
    for (const EstatePtr& estate : Game().GetAllEstates(country)) {
        // Homes are left out, and about a third of the other estates are tried.
        if (estate->IsResidential || !session.OneIn(3)) continue;
        if (Game().GetIsPlayerHasAsset(country, estate->Id, AssetType::Estate)) continue;
        Game().AddPlayerAsset(country, estate->Id, AssetType::Estate);
        Game().UpdatePlayerAsset(estate->Id, AssetType::Estate, {.isTake = true});
    }
}

void GivePapers(Session& session) {
    Game().UpdatePlayer({.hasNationalCard = true, .hasBirthCertificate = true, .hasPassport = true});
    for (const CountryPtr& country : Game().GetAllCountries()) {
        // Iran needs no visa here, since SetOutForCountry offers it in any case.
        if (!country->IsVisible || country->Type == CountryType::Iran || !session.OneIn(3)) continue;
        Game().SavePlayerCountry(country->Id, {.isBuy = true, .hasVisa = true});
    }
}

void SetOut(Session& session, const CountryPtr& country) {
    GamePlay::Views().ShowMessage(MessageViewType::CountryLaunchConfirm, country);
    // Gives the dialog a frame to appear before its button is tapped.
    session.Driver().Step();
    session.Driver().Tap("CountryLaunchConfirm/Yes");
    ++session.Counts["journeys by shortcut"];
}

}  // namespace

void MakeRich(Session& session) {
    const auto accounts = Game().GetAllBankAccounts(Game().PlayerCountryType());
    // Without a bank account to choose, the player is left just as they were.
    if (accounts.empty()) return;
    const BankAccountPtr account = session.Any(accounts);
    // The order matters: the second update must be the one that takes the account, or the player
    // would end without it.
    Game().UpdatePlayer({.takeBankAccountId = account->BankAccountId, .isTakeBankAccount = false});
    Game().UpdatePlayer({.takeBankAccountId = account->BankAccountId, .isTakeBankAccount = true});
    // Cash and level both come from the account drawn, and the same level then limits the jobs.
    Game().UpdatePlayer({.cash = account->KorvelSafeCapacity,
                         .level = account->Level,
                         .paperKorvelCount = session.Dice.Next(0, 10'000),
                         .goldCount = session.Dice.Next(0, 20'000)});
    GiveJobs(session, account->Level);
    GiveDegreesAndPremises(session);
    if (!session.OneIn(4)) GivePapers(session);
    // The tasks and the screens are built anew, as after a journey.
    Main::Instance->LaunchCountry();
    session.Driver().Step(3);
    // Refreshes the session's state, which would otherwise still show the time before the riches.
    session.Check();
}

void StartRich(Session& session) {
    session.Start();
    // Comes before MakeRich, which expects a registered player.
    Drive::SetRegistered();
    session.Driver().Step();
    MakeRich(session);
}

void SkipIntoTutorial(Session& session) {
    auto& guide = *GamePlay::GamePlayController::Instance->TutorialControllerObject;
    // A draw of 3 marks the steps of order 0, 1 and 2, and a draw of 0 marks none. The draw stays
    // below the order of Profile, so that step and those after it are left to be played.
    const int reached = session.Dice.Next(0, guide.Step(TutorialViewType::Profile).Order);
    for (const TutorialViewType type : EnumHelper::GetEnums<TutorialViewType>()) {
        if (guide.Step(type).Order < reached) GamePlay::Tutorial::TutorialController::MarkSeen(type);
    }
}

void SetOutForCountry(Session& session) {
    // Iran goes in first, so the list is never empty. The country where the player already is may
    // be drawn too.
    std::vector<CountryPtr> open{Game().GetCountryByType(CountryType::Iran)};
    std::ranges::copy_if(Game().GetAllCountries(), std::back_inserter(open), &DataObject::Country::HasVisa);
    SetOut(session, session.Any(open));
}

bool SetOutForEvent(Session& session) {
    for (const EventPtr& event : Game().PlayerEvents) {
        // Passes over events that are disabled, not yet begun, over, or the one that the player is
        // in. The first that is left is taken, without dice.
        if (!event->IsEnable || !event->IsStarted() || event->IsEnded() || event->EventId == Game().EventId()) continue;
        const CountryPtr country = Game().GetCountryByType(CountryType::Event);
        // All events share one country, so it must carry the chosen event before the dialog is
        // shown for it.
        country->Event = event;
        SetOut(session, country);
        return true;
    }
    return false;
}

}  // namespace Abuse
