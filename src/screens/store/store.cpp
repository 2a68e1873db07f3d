// Offers the video and exchanges gold.
#include "screens/store/store.h"

#include <algorithm>
#include <string>

#include "app/main.h"
#include "gameplay/video_panel.h"
#include "gameplay/view_controller.h"
#include "model/saturating.h"

namespace Korvel::GamePlay {
namespace {

// Runs the store's two tabs, a video that gives gold and an exchange of gold for cash. Signals
// wired in Init lead either to FillVideo, which reads whether a video is available, or to
// SetGoldCount, which keeps the chosen count and redraws the exchange from it. Frame redraws the
// exchange again once the player's gold, cash or capacity differs from the copy last drawn.
constexpr auto Placement = VideoAdsPlacementType::StoreFreeGold;

}  // namespace

Store::Purse Store::Purse::OfPlayer() {
    const DataObject::Player& player = Game().Player;
    return {player.GoldCount, player.Cash, player.TotalKorvelSafeCapacity()};
}

void Store::Init() {
    // An index other than ChangeGoldTabIndex counts as the video's tab.
    TabObject->OnChangeTabItem.Subscribe(
        this, [this](int index) { index == ChangeGoldTabIndex ? Hub().ShowChangeGoldStore() : FillVideo(); });
    CloseButtonObject->OnAction.Subscribe(this, [] { Views().ShowGamePlayHomeWithIncomeTask(); });

    AdVideoButtonObject->OnAction.Subscribe(this, &Store::PlayVideo);
    VideoAdsController::Instance->OnAvailable.Subscribe(this, &Store::FillVideo);

    ChangeGoldUpArrowButtonObject->OnAction.Subscribe(this, [this] {
        // The upper bound is kept by the arrow's enabled state, which FillGoldCount sets from the
        // player's gold.
        SetGoldCount(currentChangeGoldGoldCount_ + 1);
        Hub().ChangeGoldUp(currentChangeGoldGoldCount_);
    });
    ChangeGoldDownArrowButtonObject->OnAction.Subscribe(this,
                                                        [this] { SetGoldCount(currentChangeGoldGoldCount_ - 1); });
    ChangeGoldChangeButtonObject->OnAction.Subscribe(this, &Store::ChangeGold);
}

void Store::Enabled() {
    TabObject->ShowTabItemByIndex(0);
    SetGoldCount(0);
    VideoAdsController::Instance->Request(Placement);
}

void Store::Frame() {
    // FillGoldCount renews shownPurse_, so one change costs one redraw and not one in each frame.
    if (Purse::OfPlayer() != shownPurse_) FillGoldCount();
}

void Store::FillVideo() {
    AdVideoGoldCountValueTextMesh->SetText(std::to_string(Game().AdVideoGiftGoldCount()));
    AdVideoButtonObject->SetEnabled(VideoAdsController::Instance->IsAvailable(Placement));
}

void Store::PlayVideo() {
    VideoAdsController::Instance->Play(Placement);
    // Keeps a second press from starting another video; FillVideo decides on the button again once
    // the panel is gone.
    AdVideoButtonObject->Disable();
    // A video that is closed early reports nothing, and can be watched again.
    WaitUntil([] { return !Views().VideoPanelObject->IsShowing(); }, [this] { FillVideo(); });
}

void Store::SetGoldCount(int count) {
    currentChangeGoldGoldCount_ = count;
    FillGoldCount();
}

std::int64_t Store::Worth() const {
    // The product is compared with the capacity in FitsInSafe, where a wrapped, negative value
    // would pass.
    return Saturating::Multiply(currentChangeGoldGoldCount_, Tuning().GoldPrice);
}

bool Store::FitsInSafe() const {
    // Filling the safe exactly is allowed: with 900 in cash and a capacity of 1000, a worth of 100
    // fits and 101 does not.
    return Saturating::Add(Game().Player.Cash, Worth()) <= Game().Player.TotalKorvelSafeCapacity();
}

bool Store::CanChangeGold() const {
    return Game().Player.GoldCount >= std::max(currentChangeGoldGoldCount_, 1) && FitsInSafe();
}

void Store::FillGoldCount() {
    shownPurse_ = Purse::OfPlayer();
    const int count = currentChangeGoldGoldCount_;
    ChangeGoldGoldCountTextMesh->SetText(std::to_string(count));
    ChangeGoldDownArrowButtonObject->SetEnabled(count > 0);
    // With 3 gold, a count of 3 turns the up arrow off and leaves the down arrow on.
    ChangeGoldUpArrowButtonObject->SetEnabled(count < shownPurse_.gold);
    ChangeGoldChangeButtonObject->SetEnabled(CanChangeGold());

    ChangeGoldCapacityMessageObject->SetActive(!FitsInSafe());
    ChangeGoldNewCashObject->SetActive(FitsInSafe());
    ChangeGoldGoldPriceTextMesh->SetText(Fa::ToFaPriceInOneLine(Tuning().GoldPrice));
    ChangeGoldPriceValueTextMesh->SetText(Fa::ToFaPriceInOneLine(Worth()));
    ChangeGoldCashValueTextMesh->SetText(Fa::ToFaPriceInOneLine(Saturating::Add(shownPurse_.cash, Worth())));
}

void Store::ChangeGold() {
    // The purse may have changed earlier in this very frame.
    if (!CanChangeGold()) return;
    Game().AddPlayerGold(-currentChangeGoldGoldCount_);
    // Worth follows the chosen count, so it is read before the reset below: 5 gold at a price of
    // 200 pays 1000, but would pay 200 after it.
    Game().SetPlayerIncome(Worth());
    SetGoldCount(1);
    Hub().ChangeGoldChange();
}

}  // namespace Korvel::GamePlay
