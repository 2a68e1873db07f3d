// The view switcher's openers of dialogs and messages.
#include <utility>

#include "app/main.h"
#include "gameplay/dialog/dialog_controller.h"
#include "gameplay/message/message_controller.h"
#include "gameplay/view_controller.h"

namespace Korvel::GamePlay {

// Passes requests for dialogs, messages and a charity tab on to the controllers that the view
// switcher holds, so that callers reach them all through Views(). Each dialog opener picks the
// DialogViewType and the type of payload that goes with it, and some also make a call on Hub().
// The controller handles are used without a test, so they have to be set before the first call
// here.
bool ViewController::IsInShowDialog() const {
    return DialogControllerObject->IsInShowDialog();
}

bool ViewController::IsInShowMessage() const {
    return MessageControllerObject->IsInShowMessage();
}

// std::any gives its content back only under the exact type that was stored. A string literal
// passed as payload is held as const char*, for instance, and would not be found as a std::string.
void ViewController::ShowMessage(MessageViewType type, std::any payload, std::function<void(bool)> hideAction) {
    MessageControllerObject->ShowView(type, std::move(payload), std::move(hideAction));
}

void ViewController::HideMessage(std::optional<MessageViewType> type) {
    MessageControllerObject->HideView(type);
}

void ViewController::HideDialog(std::optional<DialogViewType> type) {
    DialogControllerObject->HideView(type);
}

void ViewController::ShowEmployeeDetailDialog(const EmployeePtr& employee, Action hideAction) {
    DialogControllerObject->ShowDialog(DialogViewType::EmployeeDetail, employee, std::move(hideAction));
    Hub().OpenEmployeeDetail();
}

void ViewController::ShowKorvelSafeCapacityIsFullDialog() {
    DialogControllerObject->ShowDialog(DialogViewType::KorvelSafeCapacityIsFull);
}

void ViewController::ShowAssetsDetail(AssetType type, const Row& row) {
    // Three asset types are matched by name and every other one falls through to the car dialog.
    // Motorcycle fails the first test and matches the second; a newly added AssetType would open
    // Car until it gets a branch of its own.
    const DialogViewType dialog = type == AssetType::PersonalItems ? DialogViewType::PersonalItems
                                  : type == AssetType::Motorcycle  ? DialogViewType::Motorcycle
                                  : type == AssetType::Estate      ? DialogViewType::Estate
                                                                   : DialogViewType::Car;
    DialogControllerObject->ShowDialog(dialog, row);
}

// Opens the same dialog with the same payload as ShowAssetsDetail does for AssetType::Estate, so a
// change to what that dialog expects concerns both.
void ViewController::ShowEstateDetailDialog(const Row& row) {
    DialogControllerObject->ShowDialog(DialogViewType::Estate, row);
}

// The payload is the whole selection, not a Row as in the neighbouring detail openers.
void ViewController::ShowBusinessDetail(const DataObject::DataListViewItemSelected& selection) {
    DialogControllerObject->ShowDialog(DialogViewType::BusinessDetail, selection);
}

void ViewController::ShowEducationDetail(const Row& row) {
    DialogControllerObject->ShowDialog(DialogViewType::EducationDetail, row);
}

void ViewController::ShowBankAccountDetail(const Row& row) {
    DialogControllerObject->ShowDialog(DialogViewType::BankAccountDetail, row);
}

void ViewController::ShowProfileDialog(Action hideAction) {
    // The empty braces fill the payload's place, so that the hide action arrives as the third
    // argument.
    DialogControllerObject->ShowDialog(DialogViewType::Profile, {}, std::move(hideAction));
}

void ViewController::ShowSettingDialog() {
    DialogControllerObject->ShowDialog(DialogViewType::Setting);
}

void ViewController::ShowAdventureDialog(Action hideAction) {
    DialogControllerObject->ShowDialog(DialogViewType::Adventure, {}, std::move(hideAction));
    Hub().ShowAdventureDialog();
}

void ViewController::ShowPaperKorvelDialog() {
    DialogControllerObject->ShowDialog(DialogViewType::PaperKorvel);
}

void ViewController::ShowGoodGradeDialog() {
    DialogControllerObject->ShowDialog(DialogViewType::GoodGrade);
    Hub().OpenGoodGrade();
}

void ViewController::ShowMiniGameDialog(const Handle<TaskListViewRow>& row) {
    // Here the Hub() call comes before the dialog is opened; the other openers that make one do so
    // afterwards.
    Hub().ShowMiniGameDialog();
    DialogControllerObject->ShowDialog(DialogViewType::MiniGame, row);
}

void ViewController::ShowReturnDialog(Action hideAction) {
    DialogControllerObject->ShowDialog(DialogViewType::Return, {}, std::move(hideAction));
}

void ViewController::ShowCharityDetailTabItem(CharityDetailTabType tab) {
    // The enumerator's number is used as the tab's index, so the order of CharityDetailTabType has
    // to match the order of the tabs.
    CharityDetailTabObject->ShowTabItemByIndex(static_cast<int>(tab));
}

}  // namespace Korvel::GamePlay
