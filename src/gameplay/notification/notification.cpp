// Chooses the entry that the ticker shows, and when.
#include "gameplay/notification/notification.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/main.h"
#include "engine/stage.h"
#include "kit/fa.h"
#include "kit/farsi_text.h"
#include "kit/touch_controller.h"

namespace Korvel::GamePlay::InternalNotification {
namespace {

// Drives the ticker's line from the game's queue, which other code fills and empties, so the
// current entry may leave the queue at any time. Frame either follows the latest news while the
// panel is closed or, while it is open, hides the line once its time is up; the end of that hiding
// picks the next entry and shows the line again. One clock, showTime_, decides when an entry has
// had its time, and a tutorial stops it.
const std::vector<InternalNotificationPtr>& Queue() {
    return Game().InternalNotifications;
}

double Now() {
    return Engine::Stage::Current().Time();
}

bool IsAuto(const InternalNotificationPtr& entry) {
    return entry->RemoveType == TaskItemRemoveType::Auto;
}

}  // namespace

void Notification::Init() {
    placeholder_ = std::make_shared<DataObject::InternalNotification>();
    placeholder_->InternalNotificationId = 1;
    placeholder_->RemoveType = TaskItemRemoveType::Auto;
    placeholder_->Text = Fa::ToFaString(Resources::FarsiText::PeyghamiVojoodNadarad);
    SetCurrent(placeholder_);

    OpenButtonObject->OnAction.Subscribe(this, [this] {
        if (!RowObject->IsMoving()) RowObject->IsShow() ? Hide() : Show();
    });
    RowObject->OnShowAnimationCompleted.Subscribe(this, &Notification::RestartTime);
    RowTextObject->OnShowAnimationCompleted.Subscribe(this, &Notification::RestartTime);
    RowTextObject->OnHideAnimationCompleted.Subscribe(this, [this] {
        // The text changes only here, between the hiding and the showing, so the swap is not seen.
        SetCurrent(GetNextNotification());
        RowTextObject->Show();
    });
    Hub().OnShowTutorial.Subscribe(this, &Notification::Pause);
    Hub().OnHideTutorial.Subscribe(this, &Notification::Resume);
}

// Time behind another view does not count as shown.
void Notification::Enabled() {
    RestartTime();
}

void Notification::FirstFrame() {
    TouchController::Instance->Register({LineTouchArea, this, [this] { Hide(); }});
    Frame();
}

void Notification::Frame() {
    if (RowObject->IsShow()) {
        if (RowTextObject->IsShow() && HasNotification() && HasHadItsTime()) ChangeNotification();
    } else if (!RowObject->IsMoving() && RowTextObject->IsShow()) {
        FollowLatest();
    }

    // The entry on the line is not counted: 3 entries give 2, and an empty queue gives 0. The size
    // is cast first, since an unsigned 0 - 1 would wrap.
    const int count = std::max(0, static_cast<int>(Queue().size()) - 1);
    // shownCount_ starts at -1, so the first frame always sets the text and the mark.
    if (std::exchange(shownCount_, count) == count) return;
    UnReadCountTextMesh->SetText(std::to_string(count));
    UnReadObject->SetActive(count > 0);
}

void Notification::RestartTime() {
    // In a pause the clock starts at the pause, because Resume adds the pause's whole length.
    // Paused at 10, restarted at 14 and resumed at 20, showTime_ goes to 10 and then to 20, and
    // the entry gets its full time.
    showTime_ = pauseTime_.value_or(Now());
}

bool Notification::HasHadItsTime() const {
    return !pauseTime_ && Now() - showTime_ > Tuning().InternalNotificationIntervalSecond;
}

// Whether the line has anything to turn to. An entry that its owner has withdrawn does not stay on it.
bool Notification::HasNotification() const {
    if (Queue().empty()) return current_ != placeholder_;
    // A lone manual entry that is already on the line stays there; a lone Auto one still counts,
    // so that it can be removed.
    return Queue().size() > 1 || IsAuto(current_) || Queue().front() != current_;
}

// Passing news comes first, since it soon makes way for what waits for the player.
void Notification::FollowLatest() {
    // Removal comes before the search, or the entry that has just expired could be chosen again.
    if (HasHadItsTime()) RemoveCurrentIfAuto();
    const auto passing = std::ranges::find_if(Queue(), IsAuto);
    const InternalNotificationPtr& latest = passing != Queue().end() ? *passing
                                            : Queue().empty()        ? placeholder_
                                                                     : Queue().back();
    // Set only on a change, since SetCurrent restarts the clock and a call on every frame would
    // keep an entry from ever running out.
    if (latest != current_) SetCurrent(latest);
}

void Notification::RemoveCurrentIfAuto() const {
    // The placeholder is Auto too but never queued, and an entry may already have been withdrawn.
    // Removal goes by type and source, so it is asked for only when this very entry is still
    // there.
    if (IsAuto(current_) && std::ranges::find(Queue(), current_) != Queue().end()) {
        Game().RemoveNotification(current_->Type, current_->SourceId);
    }
}

// A removal renumbers the queue, so the entry after a removed one waits for the next round.
InternalNotificationPtr Notification::GetNextNotification() const {
    // Read before the removal. With an Auto entry at 2 of 3, the search is for 3, the remaining
    // entries are 1 and 2, and the line goes back to the front.
    const int number = current_->InternalNotificationId + 1;
    RemoveCurrentIfAuto();
    if (Queue().empty()) return placeholder_;
    const auto next = std::ranges::find(Queue(), number, &DataObject::InternalNotification::InternalNotificationId);
    return next == Queue().end() ? Queue().front() : *next;
}

void Notification::SetCurrent(InternalNotificationPtr entry) {
    current_ = std::move(entry);
    RestartTime();
    RowTextObject->Fill(current_->Text, Fa::ToFaString(fmt::format(".{}", current_->InternalNotificationId)));
}

void Notification::Show() {
    SetCurrent(Queue().empty() ? placeholder_ : Queue().back());
    RowObject->Show();
}

void Notification::Hide() const {
    if (RowObject->IsShow()) RowObject->Hide();
}

void Notification::Pause() {
    // A second Pause keeps the first time.
    if (!pauseTime_) pauseTime_ = Now();
}

void Notification::Resume() {
    if (pauseTime_) showTime_ += Now() - *pauseTime_;
    pauseTime_.reset();
}

void Notification::Touched2D(Engine::TouchArea&, Engine::TouchPhase touchPhase, Engine::Vec2) {
    if (touchPhase != Engine::TouchPhase::Began || pauseTime_ || !current_->Action) return;
    // The action may take the entry out of the queue and off the line.
    const InternalNotificationPtr entry = current_;
    entry->Action();
    // Once acted on, a manual entry no longer waits for the player and leaves like passing news
    // when its time is up.
    entry->RemoveType = TaskItemRemoveType::Auto;
}

}  // namespace Korvel::GamePlay::InternalNotification
