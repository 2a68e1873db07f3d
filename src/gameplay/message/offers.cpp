// What accepting an offer does.
#include "gameplay/message/offers.h"

#include <string>

#include "app/main.h"
#include "app/plugin_controller.h"

namespace Korvel::GamePlay::Message {

// Ties each social offer to two member pointers, the plugin call to make and the player flag to
// set, so that one Fill and one Yes serve them all. The video and rating offers have a Yes of
// their own.
TelegramShare::TelegramShare()
    : SocialOffer(&PluginController::ShareOnTelegram, &PlayerUpdate::isRegisterShareOnTelegram) {}

TelegramChannelJoin::TelegramChannelJoin()
    : SocialOffer(&PluginController::OpenTelegramChannel, &PlayerUpdate::isRegisterTelegramChannelJoin) {}

InstagramFollow::InstagramFollow()
    : SocialOffer(&PluginController::OpenInstagramPage, &PlayerUpdate::isRegisterInstagramFollow) {}

void SocialOffer::Fill() {
    GoldCountTextMesh->SetText(std::to_string(SelectedObject<int>()));
}

void SocialOffer::Yes() {
    ((*PluginController::Instance).*link_)();
    Game().AddPlayerGold(SelectedObject<int>());
    PlayerUpdate update;
    // The member pointer picks the one flag that this offer registers; the update's other fields
    // keep their defaults.
    update.*isRegistered_ = true;
    Game().UpdatePlayer(update);
    Hide(true);
}

void AdVideo::Fill() {
    GoldCountTextMesh->SetText(std::to_string(Game().AdVideoGiftGoldCount()));
}

void AdVideo::Yes() {
    // This only starts the video; no gold is added here.
    VideoAdsController::Instance->Play(VideoAdsPlacementType::MessageFreeGold);
    Hide(true);
}

void RateAndReview::Yes() {
    Hide(true);
    Game().UpdatePlayer({.isRegisterRateAndReview = true, .rateAndReviewVersion = Main::Instance->BundleVersionCode});
    PluginController::Instance->OpenCafebazaarRateAndReviewPage();
}

}  // namespace Korvel::GamePlay::Message
