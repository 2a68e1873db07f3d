// Sells spins and pays their prizes.
#include "screens/prize_wheel/daily_chance.h"

#include <string>
#include <utility>

#include "app/audio_controller.h"
#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/farsi_text.h"
#include "platform/environment.h"
#include "platform/random.h"

namespace Korvel::GamePlay {
namespace {

namespace FarsiText = Resources::FarsiText;

// A slice is drawn the moment a spin begins and the wheel is then turned to it, so the animation
// shows a result that is already fixed. The slice stays in owedSlice_ until it is dealt with:
// ShowResult drops an empty one, TakeResult pays a prize or spins again for a retry, and Settle
// pays when the view is disabled, the game quits or the travel dialog opens. Both paying methods
// clear owedSlice_ before they pay, so that one spin cannot pay twice.
bool IsRetry(const DailyChanceSlice& slice) {
    return slice.ItemObject.ItemType == DailyChanceItemType::Retry;
}

void Pay(const DailyChanceSlice& slice) {
    if (slice.ItemObject.ItemType == DailyChanceItemType::Gold) Game().AddPlayerGold(slice.GoldCount());
    if (slice.ItemObject.ItemType == DailyChanceItemType::Korvel) Game().SetPlayerDailyChance(slice.KorvelValue());
}

}  // namespace

void DailyChance::Init() {
    FreeChanceButtonObject->OnAction.Subscribe(this, &DailyChance::SpinForFree);
    PayGoldChanceButtonObject->OnAction.Subscribe(this, &DailyChance::SpinForGold);
    ResultButtonObject->OnAction.Subscribe(this, &DailyChance::TakeResult);
    DailyChanceSpinObject->OnPinAnimationCompleted.Subscribe(this, &DailyChance::ShowResult);
    // These texts are drawn at random for show and have no bearing on owedSlice_.
    DailyChanceSpinObject->OnPinMove.Subscribe(this, [this] { ResultTextTextMesh->SetText(DrawSlice()->ItemText()); });

    // The travel dialog opens over this view, and once a journey has begun it is too late to pay in this country.
    Hub().OnShowAdventureDialog.Subscribe(this, [this] {
        if (!owedSlice_) return;
        Settle();
        // Settle has cut the spin short, so the buttons and the result text must be put back by
        // hand.
        Fill();
    });
}

void DailyChance::Quitting() {
    if (!owedSlice_ || !Main::Instance->HasGame()) return;
    Settle();
    // The exit is noted again, or the next start would report the prize as the accountants' work.
    Game().Exit();
}

void DailyChance::Fill() {
    ResetResult();
    OfferSpins();
    FillValue();
}

void DailyChance::FillValue() {
    const int factor = Tuning().DailyChanceOptionFactor;
    // The label and the charge share this field, so the player pays what was shown: level 7 with a
    // factor of 10 costs 70.
    payGoldCount_ = Game().Player.Level * factor;
    PayGoldCountTextMesh->SetText(std::to_string(payGoldCount_));
    for (const auto& slice : DailyChanceSliceObjets) slice->Fill(factor);
}

void DailyChance::ResetResult() const {
    ShowResultButton(false);
    ResultTextTextMesh->SetText(Fa::ToFaString(FarsiText::ShanseEmrooz));
}

void DailyChance::ShowResultButton(bool isShown) const {
    ResultButtonObject->GetObject().SetActive(isShown);
    FreeChanceButtonObject->GetObject().SetActive(!isShown);
}

void DailyChance::OfferSpins() const {
    constexpr double secondsPerHour = 3600;
    // Fractions of an hour count, so 5400 seconds are 1.5 hours. The wait must be exceeded, not
    // just reached.
    const double hours = Platform::UtcNow().SecondsSince(Game().Player.LastDailyChanceTime) / secondsPerHour;
    FreeChanceButtonObject->SetEnabled(hours > PlayerDefaults().DailyChanceHourLength);
    PayGoldChanceButtonObject->Enable();
}

void DailyChance::SpinForFree() {
    // The time is stored before the wheel turns, so leaving in the middle of a spin does not bring
    // the free one back.
    Game().UpdatePlayer({.lastDailyChanceTime = Platform::UtcNow()});
    StartSpin();
}

void DailyChance::SpinForGold() {
    if (Game().Player.GoldCount < payGoldCount_) return Views().ShowMessage(MessageViewType::NotEnoughCash);
    Game().AddPlayerGold(-payGoldCount_);
    StartSpin();
}

Handle<DailyChanceSlice> DailyChance::DrawSlice() const {
    // This is a position in the list, from 0, unlike ItemObject.Index, which counts from 1. The
    // list must not be empty.
    return DailyChanceSliceObjets[Platform::Env().Random->Next(0, static_cast<int>(DailyChanceSliceObjets.size()))];
}

void DailyChance::StartSpin() {
    // A second spin started now would overwrite the slice that is still owed.
    FreeChanceButtonObject->Disable();
    PayGoldChanceButtonObject->Disable();
    owedSlice_ = DrawSlice();
    DailyChanceSpinObject->StartSpinAnimation(owedSlice_->ItemObject.Index);
}

void DailyChance::ShowResult() {
    // The level may have changed during the spin, so prizes are worked out again before the result
    // is put into words.
    FillValue();
    ResultTextTextMesh->SetText(owedSlice_->ItemText());
    if (owedSlice_->ItemObject.ItemType == DailyChanceItemType::Empty) {
        // There is nothing to take, so the result button stays hidden and the next spin is offered
        // at once.
        owedSlice_ = {};
        return OfferSpins();
    }
    const bool isRetry = IsRetry(*owedSlice_);
    ResultButtonTextTextMesh->SetText(Fa::ToFaString(isRetry ? FarsiText::Dobareh : FarsiText::DaryafteJaiezeh));
    ShowResultButton(true);
    AudioController::Instance->PlayDailyChanceSpinWin();
    if (!isRetry) WinParticleSystem->Play();
}

void DailyChance::TakeResult() {
    ResetResult();
    // The new spin replaces the owed slice and neither costs gold nor touches the time of the free
    // one.
    if (IsRetry(*owedSlice_)) return StartSpin();
    Pay(*std::exchange(owedSlice_, {}));
    OfferSpins();
}

void DailyChance::Settle() {
    Handle<DailyChanceSlice> slice = std::exchange(owedSlice_, {});
    if (!slice || !Main::Instance || !Main::Instance->HasGame()) return;
    // ShowResult reads owedSlice_, which is empty by now, so the animation must not run on to its
    // end.
    DailyChanceSpinObject->Stop();
    // Another spin is owed too, so it is made unseen.
    while (IsRetry(*slice)) slice = DrawSlice();
    Pay(*slice);
}

}  // namespace Korvel::GamePlay
