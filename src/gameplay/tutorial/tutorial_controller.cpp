// Opens, pages and closes steps, and keeps the screen locked to the open one.
#include "gameplay/tutorial/tutorial_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/audio_controller.h"
#include "app/main.h"
#include "engine/stage.h"
#include "gameplay/dialog/dialog_controller.h"
#include "gameplay/game_play_audio_controller.h"
#include "gameplay/view_controller.h"
#include "platform/failures.h"

namespace Korvel::GamePlay::Tutorial {
namespace {

double Now() {
    return Engine::Stage::Current().Time();
}

bool IsSeen(TutorialViewType type) {
    return Game().Tutorial.GetIsDisplayByType(type);
}

Engine::Object* Shown(const Target& target) {
    Engine::Object* object = target ? target() : nullptr;
    return object && object->IsShown() ? object : nullptr;
}

bool IsPaidActivityRunning() {
    const Dialog::DialogController& dialogs = *Views().DialogControllerObject;
    return dialogs.OpenDialog() && dialogs.DialogViews.at(*dialogs.OpenDialog())->IsPaidActivityRunning();
}

}  // namespace

void TutorialController::Init() {
    for (const Handle<Engine::Object>& area : {LitAreaObject, ScreenAreaObject}) {
        TouchController::Instance->Register({area->Get<Engine::TouchArea>(), this});
    }
    NextButtonObject->OnAction.Subscribe(this, &TutorialController::Continue);
    LaterButtonObject->OnAction.Subscribe(this, [this] { HideView(); });
    FollowFirstJob();
    FollowIncomes();
    FollowStore();
    FollowRequirements();
    FollowResidence();
    FollowFeatures();

    if (IsSeen(TutorialViewType::WelcomeMessage)) return;
    const bool hasGift = Game().Korvel.HasOldVersion && !IsSeen(TutorialViewType::NewVersion);
    ShowView(hasGift ? TutorialViewType::NewVersion : TutorialViewType::WelcomeMessage);
}

const TutorialView* TutorialController::Find(TutorialViewType type) const {
    const auto step = std::ranges::find(tutorialViews_, type, &TutorialView::ViewType);
    return step == tutorialViews_.end() ? nullptr : &*step;
}

TutorialView& TutorialController::Step(TutorialViewType type) {
    const auto step = std::ranges::find(tutorialViews_, type, &TutorialView::ViewType);
    if (step == tutorialViews_.end()) throw std::invalid_argument("the tutorial has no such step");
    return *step;
}

bool TutorialController::GetIsActiveForDisplayByType(TutorialViewType type) const {
    const TutorialView* step = Find(type);
    // Whether the step can still be shown.
    const auto isPending = [this](const TutorialView* one) {
        return one && (Game().Tutorial.IsEnable || one->IsMandatory) && !IsSeen(one->ViewType);
    };
    return isPending(step) && !(step->After && isPending(Find(*step->After)));
}

bool TutorialController::IsAllowed(const TutorialView& step) {
    return !Game().IsInEvent() && (Game().Tutorial.IsEnable || step.IsMandatory);
}

bool TutorialController::IsDue(const TutorialView& step) const {
    if (!IsAllowed(step) || IsSeen(step.ViewType) || currentTutorialView_ == step.ViewType) return false;
    return step.IsDue ? step.IsDue() : GetIsActiveForDisplayByType(step.ViewType);
}

void TutorialController::MarkSeen(TutorialViewType type) {
    if (!IsSeen(type)) Game().UpdateTutorial(DataObject::Tutorial::FlagUpdate(type, true));
}

bool TutorialController::Offer(TutorialViewType type, bool isDelayed) {
    if (!IsDue(Step(type))) return false;
    Offered& offered = offered_[type];
    offered.time = Now() + (isDelayed ? Tuning().TutorialDisplayDelayTime : 0);
    offered.isDelayed = isDelayed;
    HoldMusic();
    return true;
}

// A step that follows another after a short wait keeps the music where the last one left it.
void TutorialController::HoldMusic() {
    GamePlayAudioController& music = *GamePlayAudioController::Instance;
    const bool isStepComing = std::ranges::any_of(
        offered_, [](const auto& entry) { return entry.second.isDelayed && Now() < entry.second.time; });
    if (IsInTutorial() || isStepComing) return music.SetBackgroundMusicLowVolume(*this);
    music.ResetBackgroundMusicVolume(*this);
}

bool TutorialController::MustWait(const TutorialView& step, Offered& offered) const {
    const ViewController& views = Views();
    // The result of a quiz or a mini-game is part of what was paid for, so the wait lasts until its dialog closes.
    offered.hasMetPaidActivity = IsPaidActivityRunning() || (offered.hasMetPaidActivity && views.IsInShowDialog());
    // A step under a video or the journey's screen would be missed, or closed by a tap on that screen.
    if (Now() < offered.time || offered.hasMetPaidActivity || TouchController::Instance->IsUnderCover()) return true;
    if (offered.isDelayed && IsInTutorial()) return true;
    if (step.ShowPlace) return false;
    return views.IsInShowMenu() || views.IsInShowMessage() || (views.IsInShowDialog() && !step.IsOverDialog);
}

// Anything may have changed since the step was offered. One that does not open now is offered again by its trigger.
void TutorialController::TryToOpen(const TutorialView& step) {
    if (!IsDue(step) || (step.CanOpen && !step.CanOpen())) return;
    if (step.IsOverDialog && !Views().IsInShowDialog()) return;
    if (step.ShowPlace) {
        Views().HideMenu();
        Views().HideDialog();
        step.ShowPlace();
    }
    const Target& target = step.Pages.front().Lit;
    if (!target || step.IsTargetOptional || Shown(target)) ShowView(step.ViewType);
}

void TutorialController::ShowView(TutorialViewType type) {
    const TutorialView* step = Find(type);
    if (!step || !IsAllowed(*step)) return;
    // Closing one step may open another.
    while (IsInTutorial() && currentTutorialView_ != type) HideView();
    Views().HideMessage();
    GamePlayAudioController::Instance->SetBackgroundMusicLowVolume(*this);
    AudioController::Instance->PlayShowTutorial();
    currentTutorialView_ = type;
    ShowPage(0);
    ViewObject->SetActive(true);
    Hub().ShowTutorial();
}

void TutorialController::HideView(std::optional<TutorialViewType> type) {
    if (!IsInTutorial() || (type && type != currentTutorialView_)) return;
    const TutorialView& step = Step(*std::exchange(currentTutorialView_, std::nullopt));
    ViewObject->SetActive(false);
    HoldMusic();
    TouchController::Instance->ResetTouchException(*this);
    Hub().HideTutorial();
    if (step.IsSeenOnHide) MarkSeen(step.ViewType);
    if (step.HideAction) step.HideAction();
}

void TutorialController::AddColliderException(TutorialViewType type, const TouchAreaList& touchAreas) {
    if (!Find(type)) return;
    TouchAreaList& areas = Step(type).TouchAreas;
    areas.insert(areas.end(), touchAreas.begin(), touchAreas.end());
    if (currentTutorialView_ == type) HoldScreen();
}

void TutorialController::ShowPage(int index) {
    const TutorialView& step = Step(*currentTutorialView_);
    page_ = index;
    pageTime_ = Now();
    isTouchBegun_ = false;
    if (step.PageAction) step.PageAction(index);
    OnShowPage(step, OpenPage());
    HoldScreen();
    ScreenAreaObject->SetActive(EndsAtAnyTouch());
}

void TutorialController::Continue() {
    if (!IsInTutorial()) return;
    const TutorialView& step = Step(*currentTutorialView_);
    if (page_ + 1 < std::ssize(step.Pages)) return ShowPage(page_ + 1);
    HideView();
    if (step.ButtonAction) step.ButtonAction();
}

Engine::Object* TutorialController::LitObject() const {
    return IsInTutorial() ? Shown(OpenPage().Lit) : nullptr;
}

// Done on every frame, since the target may be rebuilt or scrolled away.
void TutorialController::HoldScreen() const {
    const TutorialView& step = *Find(*currentTutorialView_);
    TouchAreaList areas = step.TouchAreas;
    areas.push_back(ViewObject);
    if (Engine::Object* lit = LitObject()) {
        // What a step that closes at a touch lights is only shown: the touch is the step's alone.
        if (OpenPage().Button.empty() && !step.IsHideByTouch) areas.emplace_back(lit);
        if (auto* list = lit->Parent()->GetInParents<DataListViewBase>()) list->Reveal(*lit);
    }
    TouchController::Instance->DisableAllTouchWithException(*this, std::move(areas));
}

bool TutorialController::AnswersTapOnLit() const {
    return LitObject() && !OpenPage().Button.empty();
}

bool TutorialController::EndsAtAnyTouch() const {
    return IsInTutorial() && (Find(*currentTutorialView_)->IsHideByTouch || IsAtDeadEnd());
}

// What is lit, and the screen where any touch answers, come through the touch dispatcher as a button's press does,
// and act as it does when the touch ends, so that nothing beneath is left with the rest of the tap.
void TutorialController::Touched2D(Engine::TouchArea& area, Engine::TouchPhase phase, Engine::Vec2 /*position*/) {
    // The touch that opened the page does not count.
    if (phase == Engine::TouchPhase::Began) isTouchBegun_ = Now() > pageTime_;
    if (phase != Engine::TouchPhase::Ended || !std::exchange(isTouchBegun_, false)) return;
    if (&area.GetObject() == ScreenAreaObject.Get()) {
        if (EndsAtAnyTouch()) HideView();
    } else if (AnswersTapOnLit()) {
        Continue();
    }
}

bool TutorialController::IsAtDeadEnd() const {
    // A menu that is still sliding away covers the target only for a moment.
    constexpr double settleSeconds = 0.3;
    if (Now() - pageTime_ < settleSeconds || !OpenPage().Button.empty()) return false;
    const Engine::Object* lit = LitObject();
    // The guide's own cover over the screen does not count as what keeps the target out of reach.
    return !lit || std::ranges::none_of(TouchController::Instance->Targets(ScreenAreaObject.Get()),
                                        [lit](const auto& area) { return area->GetObject().IsWithin(*lit); });
}

void TutorialController::Frame() {
    if (IsInTutorial()) {
        HoldScreen();
        // A target that went away in this frame left the screen's area off for a touch that began meanwhile, unless
        // the touch was on a message that lies over the step.
        const bool isMissed = Engine::Stage::Current().Input().TouchBegan() && !isTouchBegun_;
        if (isMissed && Now() > pageTime_ && !Views().IsInShowMessage() && IsAtDeadEnd()) HideView();
        ScreenAreaObject->SetActive(EndsAtAnyTouch());
    }
    std::vector<TutorialViewType> ready;
    for (auto& [type, offered] : offered_) {
        if (!MustWait(Step(type), offered)) ready.push_back(type);
    }
    std::ranges::stable_sort(ready, {}, [this](TutorialViewType type) { return Step(type).Order; });
    // Of those that are ready together, the first that opens leaves the others waiting until it has closed.
    const auto wasOpen = currentTutorialView_;
    for (const TutorialViewType type : ready) {
        // Opening a step may offer others, or take back this one.
        const auto entry = offered_.find(type);
        if (entry == offered_.end()) continue;
        if (IsInTutorial() && currentTutorialView_ != wasOpen) {
            entry->second.isDelayed = true;
            continue;
        }
        Platform::Guarded([&] { TryToOpen(Step(type)); });
        offered_.erase(type);
    }
    HoldMusic();
}

}  // namespace Korvel::GamePlay::Tutorial
