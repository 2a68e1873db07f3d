// The view switcher: everything that changes what the player sees goes through it.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>

#include "kit/behaviour_base.h"
#include "model/enums.h"
#include "model/records/pointers.h"
#include "ui/data_list_view.h"
#include "ui/tab.h"

namespace Korvel::GamePlay {

class TaskListViewRow;
class Tasks;
class VideoPanel;
namespace Dialog {
class DialogController;
}
namespace Menu {
class MenuController;
}
namespace Message {
class MessageController;
}
namespace Navigation {
class NavigationController;
}
namespace UI {
class UIController;
}

class ViewController final : public BehaviourBase {
public:
    using Action = std::function<void()>;
    using Row = Handle<DataListViewItem>;

    static inline Handle<ViewController> Instance;

    Handle<Dialog::DialogController> DialogControllerObject;
    Handle<Message::MessageController> MessageControllerObject;
    Handle<Menu::MenuController> MenuControllerObject;
    Handle<UI::UIController> UIControllerObject;
    Handle<Navigation::NavigationController> NavigationControllerObject;
    Handle<VideoPanel> VideoPanelObject;
    Handle<Engine::Object> InternalNotificationNotificationObject;
    Handle<Tasks> TasksObject;
    Handle<Tab> CharityDetailTabObject;

    std::map<GamePlayViewType, Handle<Engine::Object>> GamePlayViews;
    std::map<AssetType, Handle<Engine::Object>> AssetsViews;
    // The two levels of the views that list kinds first and then the things of one kind.
    Handle<Engine::Object> GamePlayAssetsEstateParent, GamePlayAssetsEstateChild;
    Handle<Engine::Object> GamePlayBusinessTypes, GamePlayBusinessTypeChilds;
    Handle<Engine::Object> GamePlayBankTypes, GamePlayBankAccount;
    Handle<Engine::Object> GamePlayEducationParent, GamePlayEducationChild;

    void Init() override { Instance = this; }

    // The place of the view that is shown: where the back key leads from when nothing is drawn over the view. Only the
    // view openers set it; a dialog or a message never does, for while one is open the back key is its lock's.
    ViewType CurrentViewType() const { return currentViewType_; }
    GamePlayViewType CurrentGamePlayViewType() const { return currentGamePlayViewType_; }
    bool IsInShowDialog() const;
    bool IsInShowMessage() const;
    bool IsInShowMenu() const;

    // Views (view_controller.cpp).
    void ShowGamePlayPlayerRegister();
    void ShowGamePlayHome();
    void ShowGamePlayHomeWithIncomeTask();
    void ShowGamePlayHomeWithOperationTask();
    void ShowGamePlayEmployeeList();
    void ShowGamePlayPlayerResidence();
    void ShowGamePlayPlayerResidenceChild() { ShowView(ViewType::PlayerResidenceChild); }
    void ShowGamePlayStore();
    void ShowGamePlayEducation();
    void ShowGamePlayEducationChilds();
    void ShowGamePlayBusinessTypes();
    void ShowGamePlayBusinessTypeChilds();
    void ShowGamePlayBanks();
    void ShowGamePlayBankTypes();
    void ShowGamePlayBankAccounts();
    void ShowGamePlayRichestPlayers();
    void ShowGamePlayAchievement();
    void ShowGamePlayDailyChance();
    void ShowGamePlayAllAssets(AssetType type);
    void ShowGamePlayAllAssetsEstateParent();
    void ShowGamePlayAllAssetsEstateChild();
    void ShowGamePlayEstateList();

    void ShowGamePlayView(GamePlayViewType type);
    void ShowAssetsView(AssetType type);
    // Only records the place of the view.
    void ShowView(ViewType type);

    void ShowUIStatus();
    void HideUIStatus();
    void ShowMenu();
    void HideMenu();
    void ShowMenuItem(MenuItemType type);
    void ShowNextJob();
    // Does what the back key does now.
    void GoBack();

    // Messages and dialogs (view_controller_modals.cpp). A payload is given by value, in its exact type.
    void ShowMessage(MessageViewType type, std::any payload = {}, std::function<void(bool)> hideAction = {});
    void HideMessage(std::optional<MessageViewType> type = {});
    void Exit() { ShowMessage(MessageViewType::Exit); }

    void ShowEmployeeDetailDialog(const EmployeePtr& employee, Action hideAction = {});
    void ShowKorvelSafeCapacityIsFullDialog();
    void ShowAssetsDetail(AssetType type, const Row& row);
    void ShowEstateDetailDialog(const Row& row);
    void ShowBusinessDetail(const DataObject::DataListViewItemSelected& selection);
    void ShowEducationDetail(const Row& row);
    void ShowBankAccountDetail(const Row& row);
    void ShowProfileDialog(Action hideAction = {});
    void ShowSettingDialog();
    void ShowAdventureDialog(Action hideAction = {});
    void ShowPaperKorvelDialog();
    void ShowGoodGradeDialog();
    void ShowMiniGameDialog(const Handle<TaskListViewRow>& row);
    void ShowReturnDialog(Action hideAction = {});
    // Closes without running the dialog's hide action.
    void HideDialog(std::optional<DialogViewType> type = {});
    void ShowCharityDetailTabItem(CharityDetailTabType tab);

private:
    void FirstFrame() override;
    // Shows a view with the bars that go with it.
    void Open(GamePlayViewType type);
    void LeaveView();

    ViewType currentViewType_ = ViewType::Home;
    GamePlayViewType currentGamePlayViewType_ = GamePlayViewType::Home;
};

inline ViewController& Views() {
    return *ViewController::Instance;
}

}  // namespace Korvel::GamePlay
