// The steps: their order, when each can open, and where it leads. What they say is in scenes/tutorial/pages.cpp.
#include "app/main.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/tutorial/situation.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "gameplay/view_controller.h"

namespace Korvel::GamePlay::Tutorial {
namespace {

void ShowIncomes() {
    Views().ShowGamePlayHomeWithIncomeTask();
}

// The last page, on the reward, has no tab of its own.
void ShowCharityTab(int page) {
    Views().ShowCharityDetailTabItem(page <= static_cast<int>(CharityDetailTabType::Education)
                                         ? static_cast<CharityDetailTabType>(page)
                                         : CharityDetailTabType::Info);
}

}  // namespace

// An unseen step holds back all of a higher order. So a walk through several steps starts level with the end of the
// walk before it, and the steps that a player may be long in meeting come last and share one order. A walk among
// those shares it too, its steps waiting each for the one before.
std::vector<TutorialView> TutorialController::MakeSteps() {
    using enum TutorialViewType;
    const auto isFirstJobDue = [this] { return GetIsActiveForDisplayByType(YouMustSelectFirstEmployee); };
    return {
        // The first job.
        {.ViewType = WelcomeMessage,
         .Order = 0,
         .IsMandatory = true,
         .ButtonAction = [] { Views().ShowGamePlayPlayerRegister(); }},
        {.ViewType = YouMustSelectFirstEmployee,
         .Order = 1,
         .IsSeenOnHide = false,
         .CanOpen = CanAffordNextJob,
         .ButtonAction = [] { Views().ShowGamePlayEmployeeList(); }},
        {.ViewType = EmployeeList,
         .Order = 1,
         .IsSeenOnHide = false,
         .IsDue = isFirstJobDue,
         .CanOpen = CanAffordNextJob},
        {.ViewType = EmployeeDetail,
         .Order = 1,
         .IsOverDialog = true,
         .IsDue = isFirstJobDue,
         .CanOpen = CanTakeShownJob,
         .HideAction =
             [] {
                 MarkSeen(YouMustSelectFirstEmployee);
                 MarkSeen(EmployeeList);
             }},
        {.ViewType = FirstEmployeeInOperationList, .Order = 2, .CanOpen = IsFirstOperationRunning},
        {.ViewType = FirstEmployeeOperationCompleted,
         .Order = 3,
         .IsDue = [] { return Game().Tutorial.IsDisplayEmployeeDetail; },
         .CanOpen = IsJobOperationFinished,
         .ShowPlace = [] { Views().ShowGamePlayHomeWithOperationTask(); },
         .HideAction = [] { MarkSeen(FirstEmployeeInOperationList); }},

        // Its income, and the next job.
        {.ViewType = CongratulationForGetFirstEmployee,
         .Order = 4,
         .ButtonAction = [this] { Offer(CalculateFirstEmployeeIncom); }},
        {.ViewType = CalculateFirstEmployeeIncom,
         .Order = 5,
         .IsHideByTouch = true,
         .PageAction = [](int) { GamePlayController::Instance->StartFirstEmployeeIncomeTaskProgress(); }},
        {.ViewType = ReadyFirstPlayerEmployeeIncome,
         .Order = 5,
         .CanOpen = CanCollectFirstIncome,
         .ShowPlace = ShowIncomes},
        {.ViewType = HomeAddNextJob, .Order = 6, .CanOpen = CanAffordNextJob, .ShowPlace = ShowIncomes},

        // Gold for cash, and the level, which a job may ask for before the gold for it is worth exchanging.
        {.ViewType = NotEnoughCashForSelectEmployee,
         .Order = 7,
         .IsOverDialog = true,
         .CanOpen = [] { return HasOutgrownFirstJobs() && LacksOnlyCashForShownJob(); },
         .ButtonAction = [] { Views().ShowGamePlayStore(); }},
        {.ViewType = Store, .Order = 7, .After = NotEnoughCashForSelectEmployee},
        {.ViewType = StoreChangeGold,
         .Order = 7,
         .After = Store,
         .CanOpen = CanExchangeForNextJob,
         .PageAction =
             [](int page) {
                 if (page == 0) Game().CheckPlayerGoldCountForNextJob(Game().PlayerCountryType());
             },
         .ButtonAction = [] { Views().ShowNextJob(); }},
        {.ViewType = EmployeePreRequestLevel,
         .Order = 7,
         .IsOverDialog = true,
         .ButtonAction =
             [] {
                 Views().HideDialog(DialogViewType::EmployeeDetail);
                 ShowIncomes();
             }},
        {.ViewType = PlayerLevel,
         .Order = 7,
         .IsDue = [] { return Game().Tutorial.IsDisplayEmployeePreRequestLevel; },
         .CanOpen = IsAtHome,
         .ButtonAction = [] { Views().ShowGamePlayAllAssets(AssetType::AssetTypes); }},
        {.ViewType = SelectPersonalItemInAssetType, .Order = 7, .After = PlayerLevel},
        {.ViewType = SelectFirstPersonalItem, .Order = 7, .After = SelectPersonalItemInAssetType},

        // One feature after each income.
        {.ViewType = Achievement, .Order = 12, .ButtonAction = [] { Views().ShowGamePlayAchievement(); }},
        {.ViewType = RichestPlayer, .Order = 12, .ButtonAction = [] { Views().ShowGamePlayRichestPlayers(); }},
        {.ViewType = Adventure, .Order = 12},
        {.ViewType = AdventureDetail, .Order = 13, .IsOverDialog = true},
        {.ViewType = PaperKorvel, .Order = 13, .ButtonAction = [] { Views().ShowPaperKorvelDialog(); }},
        {.ViewType = GoodGrade, .Order = 13},
        {.ViewType = Charities, .Order = 14, .IsOverDialog = true},
        {.ViewType = CharityDetail,
         .Order = 15,
         .IsOverDialog = true,
         .PageAction = ShowCharityTab,
         .ButtonAction = [] { Views().ShowGoodGradeDialog(); }},

        // Whenever their moment comes.
        {.ViewType = JobExperienceLevelUp, .Order = 15, .CanOpen = CanRaiseFirstJob},
        {.ViewType = EmploymentAccountants, .Order = 15, .CanOpen = CanHireForFirstJob},
        {.ViewType = PreRequestDocumnets,
         .Order = 15,
         .IsOverDialog = true,
         .ButtonAction = [] { Views().ShowGamePlayEducation(); }},

        // A larger safe. Its first step is mandatory, since a full safe is explained only to those who have seen it.
        {.ViewType = AfterCashSafeCapacityIsFull,
         .Order = 15,
         .IsMandatory = true,
         .CanOpen = [this] { return !IsInTutorial() && IsAtHome() && IsSafeFull(); },
         .ShowPlace = [] {},
         .ButtonAction = [] { Views().ShowGamePlayPlayerResidence(); }},
        {.ViewType = SelectPlayerResidenceType, .Order = 15, .After = AfterCashSafeCapacityIsFull},
        {.ViewType = SelectPlayerResidenceFirstChild, .Order = 15, .After = SelectPlayerResidenceType},
        {.ViewType = PlayerResidenceDetail,
         .Order = 15,
         .After = SelectPlayerResidenceFirstChild,
         .IsOverDialog = true,
         .ButtonAction =
             [this] {
                 if (selectedEstateDataListViewItem_.IsAlive())
                     Views().ShowEstateDetailDialog(selectedEstateDataListViewItem_);
             }},
        {.ViewType = PlayerResidencePreRequestCertificates,
         .Order = 15,
         .After = PlayerResidenceDetail,
         .IsOverDialog = true,
         .ButtonAction = [] { Views().ShowProfileDialog(); }},
        {.ViewType = Profile,
         .Order = 15,
         .After = PlayerResidencePreRequestCertificates,
         .IsHideByTouch = true,
         .IsOverDialog = true,
         .IsTargetOptional = true,
         .HideAction = [] { Views().ShowProfileDialog(); }},

        // These two wait for no other step, and none waits for them.
        {.ViewType = MiniGame,
         .Order = 21,
         .IsHideByTouch = true,
         .IsDue = [] { return true; },
         .CanOpen = IsMiniGameWorthwhile},
        {.ViewType = NewVersion,
         .Order = 21,
         .IsMandatory = true,
         .HideAction =
             [this] {
                 Game().AddPlayerGold(Main::Instance->NewVersionGiftGoldCount);
                 ShowView(WelcomeMessage);
             }},
    };
}

}  // namespace Korvel::GamePlay::Tutorial
