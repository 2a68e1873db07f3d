// The table of the prompts after an income.
#include "gameplay/tutorial/prompts.h"

#include <any>
#include <optional>

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/settings.h"
#include "model/saturating.h"

namespace Korvel::GamePlay::Tutorial {
namespace {

struct Prompt {
    MessageViewType message;
    bool& isShown;
    bool isDue;
    // The reward for each level of the player.
    std::optional<int> goldFactor;
};

}  // namespace

void ShowPromptAfterIncome() {
    DataObject::DataObjectController& game = Game();
    const DataObject::Player& player = game.Player;
    const bool hasRatedOldVersion =
        player.IsRegisterRateAndReview && player.RateAndReviewVersion < Main::Instance->BundleVersionCode;
    // An offer whose page has no address would open nothing. The review and the invitation both lead to the store page.
    const Settings& settings = CurrentSettings();
    const bool hasStorePage = !settings.StorePageAddress.empty();

    const Prompt prompts[] = {
        {MessageViewType::RateAndReview, game.IsDisplayRateAndReviewMessage,
         hasStorePage && !player.IsRegisterRateAndReview && game.IsInDisplayRateAndReviewMessage()},
        {MessageViewType::UpdateRateAndReview, game.IsDisplayUpdateRateAndReviewMessage,
         hasStorePage && hasRatedOldVersion && game.IsInDisplayRateAndReviewMessage()},
        {MessageViewType::TelegramShare, game.IsDisplayShareOnTelegramMessage,
         hasStorePage && !player.IsRegisterShareOnTelegram && game.IsInDisplayShareOnTelegramMessage(),
         Tuning().ShareOnTelegramGoldCountFactor},
        {MessageViewType::TelegramChannelJoin, game.IsDisplayTelegramChannelJoinMessage,
         settings.HasTelegramChannel() && !player.IsRegisterTelegramChannelJoin &&
             game.IsInDisplayTelegramChannelJoinMessage(),
         Tuning().TelegramChannelJoinGoldCountFactor},
        {MessageViewType::InstagramFollow, game.IsDisplayInstagramFollowMessage,
         settings.HasInstagramPage() && !player.IsRegisterInstagramFollow && game.IsInDisplayInstagramFollowMessage(),
         Tuning().InstagramFollowGoldCountFactor},
        {MessageViewType::AdVideo, game.IsDisplayAdVideoMessage, game.IsInDisplayAdVideoMessage()},
    };
    for (const Prompt& prompt : prompts) {
        if (prompt.isShown || !prompt.isDue) continue;
        prompt.isShown = true;
        std::any reward;
        if (prompt.goldFactor) reward = Saturating::MultiplyInt(*prompt.goldFactor, player.Level);
        return Views().ShowMessage(prompt.message, reward);
    }
    // A video is offered only once it is ready, and none is fetched while incomes still bring on steps.
    if (game.Tutorial.IsDisplayGoodGrade && !game.IsDisplayAdVideoMessage) {
        VideoAdsController::Instance->Request(VideoAdsPlacementType::MessageFreeGold);
    }
}

}  // namespace Korvel::GamePlay::Tutorial
