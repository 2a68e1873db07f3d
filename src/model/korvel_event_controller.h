// The event hub, through which the rules, the screens and the tutorial hear of one another.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/handle.h"
#include "engine/signal.h"
#include "model/enums.h"
#include "model/records/pointers.h"

namespace Korvel {

namespace DataObject {
// Declares one hub from a single list of events, so that a row there is all it takes to add one. A
// row becomes a signal to subscribe to and a method that raises it, and it also gets its line in
// Clean(). Control runs from the raising method straight into the signal with the payload passed
// along; the hub keeps no payload and no state besides its signals. The record named here travels
// by const reference, so its bare declaration is enough for this header, while code that reads its
// fields needs the full definition.
struct JobIncomePeriodReduce;
}  // namespace DataObject

// X(event, the method that raises it, payload...)
#define KORVEL_EVENTS(X)                                                                                       \
    /* What the rules have done. */                                                                            \
    X(OnPlayerBasicInfoChanged, PlayerBasicInfoChanged)                                                        \
    X(OnSetPlayerIncome, SetPlayerIncome)                                                                      \
    X(OnAddPlayerCash, AddPlayerCash)                                                                          \
    X(OnAddPlayerLevelProgressValue, AddPlayerLevelProgressValue)                                              \
    X(OnPlayerTakeJob, PlayerTakeJob, JobPtr)                                                                  \
    X(OnPlayerTakeIncome, PlayerTakeIncome, std::int64_t /* one period's income */)                            \
    X(OnPlayerCashSafeCapacityIsFull, PlayerCashSafeCapacityIsFull, std::int64_t /* the capacity */)           \
    X(OnPayGold, PayGold, int /* the gold paid */)                                                             \
    X(OnAutoCalculateIncome, AutoCalculateIncome, JobType, int /* the job's id */)                             \
    X(OnBuyAssets, BuyAssets, AssetType, int /* the asset's id */)                                             \
    X(OnPlayerLevelUp, PlayerLevelUp, int /* the new level */)                                                 \
    /* The task board. */                                                                                      \
    X(OnAddTaskItem, AddTaskItem, TaskCategory)                                                                \
    X(OnPlayerIncomeIsReady, PlayerIncomeIsReady)                                                              \
    X(OnTakeIncome, TakeIncome, JobPtr /* may be empty */)                                                     \
    X(OnJobIncomePeriodReduce, JobIncomePeriodReduce, const DataObject::JobIncomePeriodReduce&)                \
    X(OnTaskOperationRowProgressCompleted, TaskOperationRowProgressCompleted)                                  \
    X(OnPlayerEmployeeOperationCompleted, PlayerEmployeeOperationCompleted)                                    \
    X(OnMoveJobOperationToIncomeList, MoveJobOperationToIncomeList)                                            \
    X(OnTakePlayerResidence, TakeResidenceEstate, PlayerResidenceType)                                         \
    X(OnTouchedTaskOperationComplete, TouchedTaskOperationComplete)                                            \
    X(OnTouchedTaskIncomeExperienceLevelUp, TouchedTaskIncomeExperienceLevelUp)                                \
    X(OnTouchedTaskIncomeAccountants, TouchedTaskIncomeAccountants)                                            \
    X(OnShowGamePlayHomeWithOperationTask, ShowGamePlayHomeWithOperationTask)                                  \
    X(OnShowGamePlayTaskIncomeTab, ShowGamePlayTaskIncomeTab)                                                  \
    /* What has come on screen or left it. */                                                                  \
    X(OnShowView, ShowView, ViewType)                                                                          \
    X(OnShowGameplayView, ShowGamePlayView, GamePlayViewType)                                                  \
    X(OnShowAssetsView, ShowAssetsView, AssetType)                                                             \
    X(OnShowMenuItem, ShowMenuItem, MenuItemType)                                                              \
    X(OnShowDialog, ShowDialog, DialogViewType)                                                                \
    X(OnShowGamePlayPlayerRegister, ShowGamePlayPlayerRegister)                                                \
    X(OnShowGamePlayHome, ShowGamePlayHome)                                                                    \
    X(OnShowGamePlayEmployeeList, ShowGamePlayEmployeeList)                                                    \
    X(OnShowGamePlayPlayerResidence, ShowGamePlayPlayerResidence)                                              \
    X(OnShowGamePlayStore, ShowGamePlayStore)                                                                  \
    X(OnShowGamePlaySetting, ShowGamePlaySetting)                                                              \
    X(OnShowChangeGoldStore, ShowChangeGoldStore)                                                              \
    X(OnShowAdventureDialog, ShowAdventureDialog)                                                              \
    X(OnShowMiniGameDialog, ShowMiniGameDialog)                                                                \
    X(OnOpenEmployeeDetail, OpenEmployeeDetail)                                                                \
    X(OnOpenGoodGrade, OpenGoodGrade)                                                                          \
    X(OnOpenCharityDetail, OpenCharityDetail)                                                                  \
    X(OnShowTutorial, ShowTutorial)                                                                            \
    X(OnHideTutorial, HideTutorial)                                                                            \
    X(OnEstateDialogClose, EstateDialogClose)                                                                  \
    X(OnKorvelSafeCapacityIsFullDialogClose, KorvelSafeCapacityIsFullDialogClose)                              \
    X(OnReadyForTakeNextJob, ReadyForTakeNextJob)                                                              \
    /* What the player has chosen. */                                                                          \
    X(OnHomeNextJobButtonTouched, HomeNextJobButtonTouched)                                                    \
    X(OnSelectEmployee, SelectEmployee)                                                                        \
    X(OnSelectAssetType, SelectAssetType, AssetType)                                                           \
    X(OnSelectedEstateType, SelectedEstateType, EsateType)                                                     \
    X(OnSelectPlayerResidenceType, SelectPlayerResidenceType, PlayerResidenceType)                             \
    X(OnSelectPlayerResidenceChild, SelectPlayerResidenceChild, Engine::Handle<Engine::Tracked> /* the row */) \
    X(OnChangeGoldUp, ChangeGoldUp, int /* the gold to exchange */)                                            \
    X(OnChangeGoldChange, ChangeGoldChange)                                                                    \
    X(OnRequestPlayerCard, RequestPlayerCard, PlayerCardType)                                                  \
    X(OnTakeEducationDegree, TakeEducationDegree, EducationPtr)                                                \
    X(OnReadEvents, ReadEvents)                                                                                \
    /* What a dialog has found missing. */                                                                     \
    X(OnPlayerHasNotPreRequestEducation, PlayerHasNotPreRequestEducation)                                      \
    X(OnPlayerHasNotPreRequestLevel, PlayerHasNotPreRequestLevel)                                              \
    X(OnPlayerHasNotEnoughCash, PlayerHasNotEnoughCash)                                                        \
    X(OnDisplayPlayerResidenceHasCardRequired, DisplayPlayerResidenceHasCardRequired)

// Listen with `hub.OnPayGold.Subscribe(this, ...)`; raise with `hub.PayGold(30)`.
class KorvelEventController {
public:
// Turns one row into a signal and its raising method. The row for gold gives Signal<int> OnPayGold
// and PayGold(...), so PayGold(30) deduces Payload as int and calls OnPayGold(30). A row without
// payload gives Signal<> and is raised with empty brackets. Since the method is a template, it
// accepts whatever it is given, and a wrong count or type is reported only where a call is
// compiled, inside this body and not at the caller's line. A bare braced list cannot be passed,
// because nothing can be deduced from it; name the type instead. Being const, the methods can be
// called through a const hub.
#define KORVEL_EVENT(Event, Raise, ...)           \
    Engine::Signal<__VA_ARGS__> Event;            \
    template <class... Payload>                   \
    void Raise(Payload&&... payload) const {      \
        Event(std::forward<Payload>(payload)...); \
    }
    // Expands into the public members, in the order of the list. The two names of a row share the
    // class scope with those of the other rows, so both must be unique: a second row with the same
    // raising method would not compile, even with another payload. The payload notes in the list
    // vanish before expansion, so they are for readers only. No semicolon follows, as the
    // expansion ends with a method body. The macro is undefined right after, which frees its name
    // for the different meaning it has in Clean().
    KORVEL_EVENTS(KORVEL_EVENT)
#undef KORVEL_EVENT

    // Drops every listener of every event.
    void Clean() {
// Reads the same rows for another purpose: the first name is used, and the dots swallow the
// raising method and the payload types. The row for gold becomes OnPayGold.Clear(); and nothing
// else. The semicolon belongs to the macro, because the list puts nothing between its rows.
#define KORVEL_EVENT(Event, ...) Event.Clear();
        // Clears the signals one after another in the order of the list, so a new row is covered
        // without a change here. It does not ask who subscribed: listeners that outlive the call
        // are dropped along with the rest and must subscribe again to hear anything more. Unlike
        // the raising methods it is not const, so it needs a hub that may be changed.
        KORVEL_EVENTS(KORVEL_EVENT)
#undef KORVEL_EVENT
    }
};

#undef KORVEL_EVENTS

}  // namespace Korvel
