// The messages that follow an income now and then: gold for a video or for spreading the word, and the rating.
#pragma once

#include <optional>

#include "engine/text_mesh.h"
#include "gameplay/message/questions.h"
#include "model/updates.h"

namespace Korvel {
class PluginController;
}

namespace Korvel::GamePlay::Message {

// Opens an outside page and pays at once. The payload is the gold, an int.
class SocialOffer : public QuestionBase {
public:
    using Link = void (PluginController::*)();
    using Flag = std::optional<bool> PlayerUpdate::*;

    Handle<Engine::TextMesh> GoldCountTextMesh;

protected:
    SocialOffer(Link link, Flag isRegistered) : link_(link), isRegistered_(isRegistered) {}

private:
    void Fill() override;
    void Yes() override;

    Link link_;
    Flag isRegistered_;
};

struct TelegramShare final : SocialOffer {
    TelegramShare();
};

struct TelegramChannelJoin final : SocialOffer {
    TelegramChannelJoin();
};

struct InstagramFollow final : SocialOffer {
    InstagramFollow();
};

// The gold is paid when the video has been watched.
class AdVideo final : public QuestionBase {
public:
    Handle<Engine::TextMesh> GoldCountTextMesh;

private:
    void Fill() override;
    void Yes() override;
};

class RateAndReview final : public QuestionBase {
    void Yes() override;
};
// Asked only of a player who has rated an earlier version.
using UpdateRateAndReview = RateAndReview;

}  // namespace Korvel::GamePlay::Message
