// Which event of the game brings on which step, and which ends it.
#include <algorithm>

#include "app/main.h"
#include "gameplay/tutorial/prompts.h"
#include "gameplay/tutorial/situation.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "gameplay/video_panel.h"
#include "gameplay/view_controller.h"

namespace Korvel::GamePlay::Tutorial {

using enum TutorialViewType;

namespace {

// The pages of the exchange step.
enum ExchangeStage { StoreChangeGoldSetGoldCount, StoreChangeGoldChangeGoldToCash, StoreChangeGoldFinish };

// What a collection may bring on once there are two jobs, in turn.
constexpr TutorialViewType JobIncomeSteps[] = {JobExperienceLevelUp, EmploymentAccountants};

}  // namespace

// Ties an event to the step it closes and the step it offers; either may be left out. The handler
// ignores the event's payload, so one template serves signals of every signature.
template <class... Payload>
void TutorialController::Link(Signal<Payload...>& event, std::optional<TutorialViewType> ended,
                              std::optional<TutorialViewType> next) {
    event.Subscribe(this, [this, ended, next] {
        // The test is needed because HideView with no type closes whatever step is open. With a
        // type it closes that step alone. Hiding comes first, since it normally marks the step
        // seen, and the next one may be waiting for that mark.
        if (ended) HideView(ended);
        if (next) OfferAfterDelay(*next);
    });
}

// A player may get ahead of the guide, by being quick or by switching it off for a while. They must not be sent for
// a first job again, nor have their incomes wait for steps that can no longer come.
void TutorialController::SkipWhatIsDone() {
    const DataObject::Tutorial& seen = Game().Tutorial;
    // Once the congratulation has been seen, the steps marked below lie behind the player and
    // there is nothing left to skip.
    if (!seen.IsEnable || seen.IsDisplayCongratulationForGetFirstEmployee || Game().IsInEvent()) return;
    if (Game().GetAllPlayerJobs(std::nullopt).empty()) return;
    for (const auto step : {YouMustSelectFirstEmployee, EmployeeList, EmployeeDetail}) MarkSeen(step);
    // A job without an income row may still be in its operation, so only the steps for choosing a
    // job are marked. With an income row, the operation steps are over as well.
    if (Game().IncomeTaskListViewItems.empty()) return;
    for (const auto step : {FirstEmployeeInOperationList, FirstEmployeeOperationCompleted}) MarkSeen(step);
}

void TutorialController::FollowFirstJob() {
    KorvelEventController& hub = Hub();
    // These events also offer some of the steps that may be marked here. TryToOpen asks IsDue
    // again, so a step already offered stays closed once it is marked.
    for (auto* event :
         {&hub.OnShowGamePlayHome, &hub.OnShowGamePlayTaskIncomeTab, &hub.OnShowGamePlayHomeWithOperationTask}) {
        event->Subscribe(this, [] { SkipWhatIsDone(); });
    }
    hub.OnShowGamePlayPlayerRegister.Subscribe(this, [this] { Offer(WelcomeMessage); });
    Link(hub.OnShowGamePlayHome, {}, YouMustSelectFirstEmployee);
    Link(hub.OnShowGamePlayEmployeeList, {}, EmployeeList);
    // Closing EmployeeList does not mark it seen. Hiding EmployeeDetail marks it, together with
    // YouMustSelectFirstEmployee, so a player for whom the detail step never opened is led to the
    // list again.
    Link(hub.OnOpenEmployeeDetail, EmployeeList, EmployeeDetail);
    Link(hub.OnSelectEmployee, EmployeeDetail, {});

    // Both job steps are offered, and their CanOpen decides: one needs the front operation still
    // running, the other a finished job. The mini-game is offered only when no step is open, as it
    // is due at any time until it has been seen.
    hub.OnShowGamePlayHomeWithOperationTask.Subscribe(this, [this] {
        OfferAfterDelay(FirstEmployeeInOperationList);
        Offer(FirstEmployeeOperationCompleted);
        if (!IsInTutorial()) OfferAfterDelay(MiniGame);
    });
    Link(hub.OnTouchedTaskOperationComplete, FirstEmployeeInOperationList, {});
    hub.OnPlayerEmployeeOperationCompleted.Subscribe(this, [this] { Offer(FirstEmployeeOperationCompleted); });
    // Hiding this step also marks FirstEmployeeInOperationList, so a player who missed that one is
    // not shown it afterwards.
    Link(hub.OnMoveJobOperationToIncomeList, FirstEmployeeOperationCompleted, {});
    Link(hub.OnShowMiniGameDialog, MiniGame, {});
}

void TutorialController::FollowIncomes() {
    KorvelEventController& hub = Hub();
    // The second and third follow a button of the step before them, and come here when the game was left in between.
    for (const auto step : {CongratulationForGetFirstEmployee, CalculateFirstEmployeeIncom, PlayerLevel}) {
        // Showing the tab offers all three, but Offer refuses each one whose turn has not come or
        // which has been seen.
        Link(hub.OnShowGamePlayTaskIncomeTab, {}, step);
    }
    // The income may become ready before or after its tab is shown, so both events make the offer.
    hub.OnShowGamePlayTaskIncomeTab.Subscribe(this, &TutorialController::OfferFirstIncome);
    hub.OnPlayerIncomeIsReady.Subscribe(this, &TutorialController::OfferFirstIncome);
    hub.OnSetPlayerIncome.Subscribe(this, &TutorialController::AfterIncome);
    hub.OnTakeIncome.Subscribe(this, &TutorialController::AfterJobIncome);

    Link(hub.OnReadyForTakeNextJob, {}, HomeAddNextJob);
    Link(hub.OnHomeNextJobButtonTouched, HomeAddNextJob, {});
    Link(hub.OnTouchedTaskIncomeExperienceLevelUp, JobExperienceLevelUp, {});
    Link(hub.OnTouchedTaskIncomeAccountants, EmploymentAccountants, {});
}

void TutorialController::OfferFirstIncome() {
    if (!IsDue(Step(ReadyFirstPlayerEmployeeIncome))) return;
    // With an accountant the step is marked without being shown. HomeAddNextJob waits for it, and
    // so in turn do the steps after the first walk.
    if (HasAccountant()) return MarkSeen(ReadyFirstPlayerEmployeeIncome);
    Offer(ReadyFirstPlayerEmployeeIncome);
}

// An offer that is due at once counts as busy, while one that is delayed does not. This keeps
// AfterIncome and AfterJobIncome from adding a step on top of one just offered.
bool TutorialController::IsIdleAtHome() const {
    const ViewController& views = Views();
    return !IsInTutorial() && std::ranges::all_of(offered_, [](const auto& entry) { return entry.second.isDelayed; }) &&
           IsAtHome() && !views.IsInShowMessage() && !views.IsInShowDialog() && !views.IsInShowMenu() &&
           !views.VideoPanelObject->IsShowing();
}

void TutorialController::AfterIncome() {
    // Must come before the idle test, which fails while any step is open.
    HideView(ReadyFirstPlayerEmployeeIncome);
    if (!IsIdleAtHome()) return;
    // The first step that accepts the offer ends the search, and seen steps refuse it. Successive
    // incomes therefore bring Achievement, then RichestPlayer, and so on.
    for (const auto step : {Achievement, RichestPlayer, Adventure, PaperKorvel}) {
        if (Offer(step)) return;
    }
    // Without a charity GoodGrade is passed over and stays unseen, so a later income can still
    // bring it, and the prompts get their turn meanwhile.
    if (IsDue(Step(GoodGrade)) && Game().GetHasCharity(Game().PlayerCountryType())) {
        Offer(GoodGrade);
        return;
    }
    // An offer may come at any later income; these steps come only at one that allows them.
    if (!IsJobIncomeStepDue()) ShowPromptAfterIncome();
}

bool TutorialController::IsJobIncomeStepDue() const {
    if (Game().IncomeTaskListViewItems.size() < 2) return false;
    return std::ranges::any_of(JobIncomeSteps, [this](TutorialViewType type) {
        // Find is used because Step is not const. Both types are in MakeSteps and both set
        // CanOpen, so neither the pointer nor the call needs a test; a type added to
        // JobIncomeSteps must meet the same terms.
        const TutorialView& step = *Find(type);
        return IsDue(step) && step.CanOpen() && !(type == EmploymentAccountants && HasAccountant());
    });
}

void TutorialController::AfterJobIncome() {
    if (Game().IncomeTaskListViewItems.size() < 2) return;
    // Done before the idle test, so that the step is settled even when the screen is busy.
    if (IsDue(Step(EmploymentAccountants)) && HasAccountant()) MarkSeen(EmploymentAccountants);
    if (!IsIdleAtHome()) return;
    for (const auto step : JobIncomeSteps) {
        // An offer that cannot open does not end the search. If the raise is too dear but the hire
        // is affordable, both are offered, and TryToOpen drops the raise.
        if (Offer(step) && Step(step).CanOpen()) return;
    }
}

void TutorialController::FollowStore() {
    KorvelEventController& hub = Hub();
    Link(hub.OnPlayerHasNotEnoughCash, {}, NotEnoughCashForSelectEmployee);
    Link(hub.OnShowGamePlayStore, {}, Store);
    // StoreChangeGold waits for Store, so Store has to be marked before the offer: by HideView if
    // it is open, or directly if it was only due.
    hub.OnShowChangeGoldStore.Subscribe(this, [this] {
        HideView(Store);
        // Whoever finds the tab before the guide points at it needs no pointing.
        if (IsDue(Step(Store))) MarkSeen(Store);
        Offer(StoreChangeGold);
    });
    hub.OnChangeGoldUp.Subscribe(this, [this](int goldCount) {
        // The count matters only while the exchange step is open and the exchange has not been
        // made yet.
        if (currentTutorialView_ != StoreChangeGold || page_ == StoreChangeGoldFinish) return;
        if (!ReachesNextJob(goldCount)) return;
        // Stops the count at the first amount that pays for the next job, then turns the guide to
        // the exchange itself.
        StoreChangeGoldUpButtonObject->Disable();
        ShowPage(StoreChangeGoldChangeGoldToCash);
    });
    // Goes straight to the last page, even from the first one.
    hub.OnChangeGoldChange.Subscribe(this, [this] {
        if (currentTutorialView_ == StoreChangeGold) ShowPage(StoreChangeGoldFinish);
    });
}

void TutorialController::FollowRequirements() {
    KorvelEventController& hub = Hub();
    Link(hub.OnPlayerHasNotPreRequestLevel, {}, EmployeePreRequestLevel);
    hub.OnShowAssetsView.Subscribe(this, [this](AssetType type) {
        if (type == AssetType::AssetTypes) OfferAfterDelay(SelectPersonalItemInAssetType);
    });
    // Any choice closes the pointing step and so marks it seen, but only personal items lead on. A
    // player who picks another type first still gets the next step on choosing personal items
    // later.
    hub.OnSelectAssetType.Subscribe(this, [this](AssetType type) {
        HideView(SelectPersonalItemInAssetType);
        if (type == AssetType::PersonalItems) OfferAfterDelay(SelectFirstPersonalItem);
    });
    Link(hub.OnPlayerHasNotPreRequestEducation, {}, PreRequestDocumnets);
    hub.OnShowGameplayView.Subscribe(this, [this](GamePlayViewType view) {
        // Given no type, this closes whichever step is open when the education view appears.
        if (view == GamePlayViewType::Education) HideView();
    });
}

void TutorialController::FollowResidence() {
    KorvelEventController& hub = Hub();
    // Also raised for a collection that the full safe refuses.
    hub.OnPlayerCashSafeCapacityIsFull.Subscribe(this, [this] {
        // AfterCashSafeCapacityIsFull cannot open while another step is open, so the income step
        // has to make way first.
        HideView(ReadyFirstPlayerEmployeeIncome);
        if (IsAtHome()) Offer(AfterCashSafeCapacityIsFull);
    });
    // Each link closes one step and thereby marks it seen, which is what makes the next one due.
    Link(hub.OnShowGamePlayPlayerResidence, {}, SelectPlayerResidenceType);
    Link(hub.OnSelectPlayerResidenceType, SelectPlayerResidenceType, SelectPlayerResidenceFirstChild);
    Link(hub.OnSelectPlayerResidenceChild, SelectPlayerResidenceFirstChild, PlayerResidenceDetail);
    // Keeps the chosen row for the button of PlayerResidenceDetail, which opens its details. That
    // step is offered with a delay, so the row is stored before it opens. A row of another type
    // gives null, hence the button's IsAlive test.
    hub.OnSelectPlayerResidenceChild.Subscribe(this, [this](const Handle<Engine::Tracked>& row) {
        selectedEstateDataListViewItem_ = dynamic_cast<DataListViewItem*>(row.Get());
    });
    Link(hub.OnDisplayPlayerResidenceHasCardRequired, {}, PlayerResidencePreRequestCertificates);
    // Any dialog makes this offer, but Profile is due only after
    // PlayerResidencePreRequestCertificates, whose button opens the profile. Hiding Profile marks
    // it seen before opening that dialog again, so the step does not return.
    Link(hub.OnShowDialog, {}, Profile);
}

void TutorialController::FollowFeatures() {
    KorvelEventController& hub = Hub();
    // Not a Link, because the detail step follows without the delay.
    hub.OnShowAdventureDialog.Subscribe(this, [this] {
        HideView(Adventure);
        Offer(AdventureDetail);
    });
    // Charities waits for GoodGrade, and CharityDetail for Charities, so opening these dialogs
    // before GoodGrade has been shown brings on neither.
    Link(hub.OnOpenGoodGrade, GoodGrade, Charities);
    Link(hub.OnOpenCharityDetail, Charities, CharityDetail);
}

}  // namespace Korvel::GamePlay::Tutorial
