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

// A step waits only for the one that it names after it, and only while that one can still be shown. Every step that
// comes after the first job waits for the end of that walk, so that none breaks into it, and none waits for a step
// that a player may never meet, such as the gold for a job that he pays from his savings. The order only decides which
// of two steps due at the same moment comes first.
std::vector<TutorialView> TutorialController::MakeSteps() {
    using enum TutorialViewType;
    const auto isFirstJobDue = [this] { return GetIsActiveForDisplayByType(YouMustSelectFirstEmployee); };
    // The end of the first walk: a job, its first income, and the next job within reach.
    constexpr TutorialViewType firstWalk = HomeAddNextJob;
    return {
        // The first job.
        {.ViewType = WelcomeMessage,
         .Order = 0,
         .IsMandatory = true,
         .ButtonAction = [] { Views().ShowGamePlayPlayerRegister(); }},
        {.ViewType = YouMustSelectFirstEmployee,
         .Order = 1,
         .After = WelcomeMessage,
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
        {.ViewType = FirstEmployeeInOperationList,
         .Order = 2,
         .After = EmployeeDetail,
         .CanOpen = IsFirstOperationRunning},
        {.ViewType = FirstEmployeeOperationCompleted,
         .Order = 3,
         .IsDue = [] { return Game().Tutorial.IsDisplayEmployeeDetail; },
         .CanOpen = IsJobOperationFinished,
         .ShowPlace = [] { Views().ShowGamePlayHomeWithOperationTask(); },
         .HideAction = [] { MarkSeen(FirstEmployeeInOperationList); }},

        // Its income, and the next job.
        {.ViewType = CongratulationForGetFirstEmployee,
         .Order = 4,
         .After = FirstEmployeeOperationCompleted,
         .ButtonAction = [this] { Offer(CalculateFirstEmployeeIncom); }},
        {.ViewType = CalculateFirstEmployeeIncom,
         .Order = 5,
         .After = CongratulationForGetFirstEmployee,
         .IsHideByTouch = true,
         .PageAction = [](int) { GamePlayController::Instance->StartFirstEmployeeIncomeTaskProgress(); }},
        {.ViewType = ReadyFirstPlayerEmployeeIncome,
         .Order = 5,
         .After = CalculateFirstEmployeeIncom,
         .CanOpen = CanCollectFirstIncome,
         .ShowPlace = ShowIncomes},
        {.ViewType = HomeAddNextJob,
         .Order = 6,
         .After = ReadyFirstPlayerEmployeeIncome,
         .CanOpen = CanAffordNextJob,
         .ShowPlace = ShowIncomes},

        // Gold for cash, and the level, which a job may ask for before the gold for it is worth exchanging.
        {.ViewType = NotEnoughCashForSelectEmployee,
         .Order = 7,
         .After = firstWalk,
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
         .After = firstWalk,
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
        {.ViewType = Achievement,
         .Order = 12,
         .After = firstWalk,
         .ButtonAction = [] { Views().ShowGamePlayAchievement(); }},
        {.ViewType = RichestPlayer,
         .Order = 12,
         .After = firstWalk,
         .ButtonAction = [] { Views().ShowGamePlayRichestPlayers(); }},
        {.ViewType = Adventure, .Order = 12, .After = firstWalk},
        {.ViewType = AdventureDetail, .Order = 13, .After = Adventure, .IsOverDialog = true},
        {.ViewType = PaperKorvel,
         .Order = 13,
         .After = firstWalk,
         .ButtonAction = [] { Views().ShowPaperKorvelDialog(); }},
        {.ViewType = GoodGrade, .Order = 13, .After = firstWalk},
        {.ViewType = Charities, .Order = 14, .After = GoodGrade, .IsOverDialog = true},
        {.ViewType = CharityDetail,
         .Order = 15,
         .After = Charities,
         .IsOverDialog = true,
         .PageAction = ShowCharityTab,
         .ButtonAction = [] { Views().ShowGoodGradeDialog(); }},

        // Whenever their moment comes.
        {.ViewType = JobExperienceLevelUp, .Order = 15, .After = firstWalk, .CanOpen = CanRaiseFirstJob},
        {.ViewType = EmploymentAccountants, .Order = 15, .After = firstWalk, .CanOpen = CanHireForFirstJob},
        {.ViewType = PreRequestDocumnets,
         .Order = 15,
         .After = firstWalk,
         .IsOverDialog = true,
         .ButtonAction = [] { Views().ShowGamePlayEducation(); }},

        // A larger safe. Its first step is mandatory, since a full safe is explained only to those who have seen it.
        {.ViewType = AfterCashSafeCapacityIsFull,
         .Order = 15,
         .After = firstWalk,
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
