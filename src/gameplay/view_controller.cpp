// Switches views, runs the menu's entries and serves the back key.
#include "gameplay/view_controller.h"

#include "app/main.h"
#include "engine/stage.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/menu_controller.h"
#include "gameplay/navigation_controller.h"
#include "gameplay/tasks/tasks.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "gameplay/ui_controller.h"
#include "gameplay/video_panel.h"

namespace Korvel::GamePlay {
namespace {

void Swap(const Handle<Engine::Object>& hidden, const Handle<Engine::Object>& shown) {
    hidden->SetActive(false);
    shown->SetActive(true);
}

// The old one goes first, so that two are never active together.
template <class Type>
void ShowOnly(const std::map<Type, Handle<Engine::Object>>& views, Type shown) {
    // A type without an entry in the map hides every view and shows none, without throwing.
    for (const auto& [type, view] : views) {
        if (type != shown) view->SetActive(false);
    }
    if (views.contains(shown)) views.at(shown)->SetActive(true);
}

// The exceptions are listed, so a newly added view has the ticker unless it is named here.
bool HasTicker(GamePlayViewType type) {
    using enum GamePlayViewType;
    return type != PlayerRegister && type != Store && type != DailyChance && type != Assets;
}

}  // namespace

// The common first half of opening a view: status bar, ticker and the active gameplay view. The
// caller normally follows it with ShowView, which fills the navigation bar switched off here and
// records the exact view for the back key.
void ViewController::Open(GamePlayViewType type) {
    type == GamePlayViewType::PlayerRegister ? HideUIStatus() : ShowUIStatus();
    InternalNotificationNotificationObject->SetActive(HasTicker(type));
    NavigationControllerObject->GetObject().SetActive(false);
    ShowGamePlayView(type);
}

void ViewController::ShowGamePlayView(GamePlayViewType type) {
    ShowOnly(GamePlayViews, type);
    // Set before the hub is told, so that whatever runs within that call already finds the new
    // type.
    currentGamePlayViewType_ = type;
    Hub().ShowGamePlayView(type);
}

void ViewController::ShowAssetsView(AssetType type) {
    ShowOnly(AssetsViews, type);
    Hub().ShowAssetsView(type);
}

// A ViewType is finer than a GamePlayViewType: the education parent and child share one gameplay
// view but are two views here, and LeaveView depends on the difference. While the hub and the
// navigation bar are being told, currentViewType_ still holds the view being left.
void ViewController::ShowView(ViewType type) {
    Hub().ShowView(type);
    NavigationControllerObject->Fill(type);
    currentViewType_ = type;
}

void ViewController::ShowGamePlayPlayerRegister() {
    Open(GamePlayViewType::PlayerRegister);
    Hub().ShowGamePlayPlayerRegister();
    ShowView(ViewType::PlayerRegister);
}

void ViewController::ShowGamePlayHome() {
    Open(GamePlayViewType::Home);
    Hub().ShowGamePlayHome();
    ShowView(ViewType::Home);
}

void ViewController::ShowGamePlayHomeWithIncomeTask() {
    ShowGamePlayHome();
    TasksObject->ShowIncomeTab();
}

// Unlike ShowGamePlayHome, this also closes an open dialog, so it can be called from within one.
void ViewController::ShowGamePlayHomeWithOperationTask() {
    HideDialog();
    ShowGamePlayHome();
    TasksObject->ShowOperationTab();
}

void ViewController::ShowGamePlayEmployeeList() {
    Open(GamePlayViewType::EmployeeList);
    Hub().ShowGamePlayEmployeeList();
    ShowView(ViewType::Emploiee);
}

void ViewController::ShowGamePlayPlayerResidence() {
    HideDialog();
    Open(GamePlayViewType::PlayerResidenceType);
    Hub().ShowGamePlayPlayerResidence();
    ShowView(ViewType::PlayerResidenceType);
}

void ViewController::ShowGamePlayStore() {
    HideDialog();
    Open(GamePlayViewType::Store);
    Hub().ShowGamePlayStore();
    ShowView(ViewType::Store);
}

void ViewController::ShowGamePlayEducation() {
    HideDialog();
    Open(GamePlayViewType::Education);
    // Parent and child lie in the same gameplay view, so Open alone would leave whichever was
    // active last.
    Swap(GamePlayEducationChild, GamePlayEducationParent);
    ShowView(ViewType::EducationParent);
}

void ViewController::ShowGamePlayEducationChilds() {
    Open(GamePlayViewType::Education);
    Swap(GamePlayEducationParent, GamePlayEducationChild);
    ShowView(ViewType::EducationChild);
}

void ViewController::ShowGamePlayBusinessTypes() {
    Open(GamePlayViewType::Business);
    Swap(GamePlayBusinessTypeChilds, GamePlayBusinessTypes);
    ShowView(ViewType::BusinessType);
}

void ViewController::ShowGamePlayBusinessTypeChilds() {
    Open(GamePlayViewType::Business);
    Swap(GamePlayBusinessTypes, GamePlayBusinessTypeChilds);
    ShowView(ViewType::BusinessChild);
}

// Opens the shared bank view without recording a ViewType. The two callers below choose the half
// to show beforehand and call ShowView afterwards.
void ViewController::ShowGamePlayBanks() {
    Open(GamePlayViewType::Banks);
}

void ViewController::ShowGamePlayBankTypes() {
    // Swapped before the bank view is activated, so it does not come up with the accounts still in
    // it.
    Swap(GamePlayBankAccount, GamePlayBankTypes);
    ShowGamePlayBanks();
    ShowView(ViewType::BankType);
}

void ViewController::ShowGamePlayBankAccounts() {
    Swap(GamePlayBankTypes, GamePlayBankAccount);
    ShowGamePlayBanks();
    ShowView(ViewType::BankAccount);
}

void ViewController::ShowGamePlayRichestPlayers() {
    Open(GamePlayViewType::RichestPlayer);
    ShowView(ViewType::RichestPlayers);
}

void ViewController::ShowGamePlayAchievement() {
    Open(GamePlayViewType::Missions);
    ShowView(ViewType::Achievement);
}

void ViewController::ShowGamePlayDailyChance() {
    Open(GamePlayViewType::DailyChance);
    ShowView(ViewType::DailyChance);
}

// The asset list is chosen before its gameplay view is opened. AssetTypes is the top list, and any
// other type counts as a child, from which the back key returns to the top list.
void ViewController::ShowGamePlayAllAssets(AssetType type) {
    ShowAssetsView(type);
    Open(GamePlayViewType::Assets);
    ShowView(type == AssetType::AssetTypes ? ViewType::AssetsType : ViewType::AssetsChilds);
}

void ViewController::ShowGamePlayAllAssetsEstateParent() {
    ShowGamePlayAllAssets(AssetType::Estate);
    Swap(GamePlayAssetsEstateChild, GamePlayAssetsEstateParent);
    ShowView(ViewType::AssetsChilds);
}

void ViewController::ShowGamePlayAllAssetsEstateChild() {
    ShowGamePlayAllAssets(AssetType::Estate);
    Swap(GamePlayAssetsEstateParent, GamePlayAssetsEstateChild);
    // Has to come after ShowGamePlayAllAssets, which has just recorded AssetsChilds. If that
    // stayed, the back key would skip the estate parent and go straight to the asset types.
    ShowView(ViewType::AssetsEstateChilds);
}

void ViewController::ShowGamePlayEstateList() {
    HideDialog();
    Open(GamePlayViewType::Estate);
    // This opens the assets view in place of the estate view from the line before, so the assets
    // view is the one left active, with the estate child in it.
    ShowGamePlayAllAssetsEstateChild();
    GamePlayController::Instance->ShowHomeAssetEstateChild();
}

void ViewController::ShowUIStatus() {
    UIControllerObject->Show();
}

void ViewController::HideUIStatus() {
    UIControllerObject->Hide();
}

void ViewController::ShowMenu() {
    MenuControllerObject->ShowMenu();
}

void ViewController::HideMenu() {
    MenuControllerObject->HideMenu();
}

bool ViewController::IsInShowMenu() const {
    return MenuControllerObject->IsInShowMenu();
}

// The menu closes before the entry runs, and the hub hears of the choice only after the switch,
// when the chosen view or dialog has been asked for. OtherSide opens nothing here and is only
// passed on to the hub.
void ViewController::ShowMenuItem(MenuItemType type) {
    HideMenu();
    switch (type) {
        case MenuItemType::Home:
            ShowGamePlayHomeWithIncomeTask();
            break;
        case MenuItemType::Profile:
            ShowProfileDialog();
            break;
        case MenuItemType::RichestPlayer:
            ShowGamePlayRichestPlayers();
            break;
        case MenuItemType::Achievement:
            ShowGamePlayAchievement();
            break;
        case MenuItemType::Assets:
            ShowGamePlayAllAssets(AssetType::AssetTypes);
            break;
        case MenuItemType::EmployeeList:
            ShowGamePlayEmployeeList();
            break;
        case MenuItemType::Business:
            ShowGamePlayBusinessTypes();
            break;
        case MenuItemType::Education:
            ShowGamePlayEducation();
            break;
        case MenuItemType::Banks:
            ShowGamePlayBankTypes();
            break;
        case MenuItemType::PlayerResidence:
            ShowGamePlayPlayerResidence();
            break;
        case MenuItemType::Store:
            ShowGamePlayStore();
            break;
        case MenuItemType::Setting:
            ShowSettingDialog();
            break;
        case MenuItemType::DailyChance:
            ShowGamePlayDailyChance();
            break;
        case MenuItemType::Exit:
            Exit();
            break;
        case MenuItemType::Adventure:
            ShowAdventureDialog();
            break;
        case MenuItemType::OtherSide:
            break;
    }
    Hub().ShowMenuItem(type);
}

void ViewController::ShowNextJob() {
    const JobPtr job = GamePlayController::Instance->NextJob;
    // With no next job nothing happens, and the open dialog and menu stay as they are. The local
    // copy keeps the job tested here the one that is opened below, even if the home view changes
    // NextJob.
    if (!job) return;
    // Whatever is open is cleared before the job's own dialog is asked for; closing dialogs later
    // would take that one away too.
    HideDialog();
    HideMenu();
    ShowGamePlayHome();
    Hub().HomeNextJobButtonTouched();
    // The cast gives null for a job that is not an employee's, and such a job is shown as a
    // business, wrapped in the selection that a tap in a list would give.
    if (const auto employee = As<DataObject::Employee>(job)) {
        ShowEmployeeDetailDialog(employee, [] { GamePlayController::Instance->RefreshHomeOperationTasks(); });
    } else {
        DataObject::DataListViewItemSelected selection;
        selection.Source = job;
        ShowBusinessDetail(selection);
    }
}

void ViewController::FirstFrame() {
    // LeaveView is not called directly. It runs when the touch controller raises OnBack, which is
    // also where GoBack leads once nothing on top has taken the key.
    TouchController::Instance->OnBack.Subscribe(this, &ViewController::LeaveView);
}

// Whatever is drawn on top decides, as for a tap: what covers the view closes, and the guide's step lets nothing by.
void ViewController::GoBack() {
    TouchController::Instance->Back();
}

// Goes one level up from the recorded view. From the estate children, repeated presses lead to the
// estate parent, which is recorded as AssetsChilds, then to the asset types, then by the default
// case to home, and from there to Exit.
void ViewController::LeaveView() {
    switch (CurrentViewType()) {
        case ViewType::BankAccount:
            return ShowGamePlayBankTypes();
        case ViewType::EducationChild:
            return ShowGamePlayEducation();
        case ViewType::BusinessChild:
            return ShowGamePlayBusinessTypes();
        case ViewType::PlayerResidenceChild:
            return ShowGamePlayPlayerResidence();
        case ViewType::AssetsChilds:
            return ShowGamePlayAllAssets(AssetType::AssetTypes);
        case ViewType::AssetsEstateChilds:
            return ShowGamePlayAllAssetsEstateParent();
        // These have no view above them, so going back means leaving the game.
        case ViewType::Home:
        case ViewType::PlayerRegister:
        case ViewType::Setting:
        case ViewType::Return:
            return Exit();
        // A new view returns to home unless it gets a case of its own, so one with a parent list
        // must be added above.
        default:
            return ShowGamePlayHomeWithIncomeTask();
    }
}

}  // namespace Korvel::GamePlay
