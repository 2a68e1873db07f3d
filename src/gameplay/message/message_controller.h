// The host of the pop-up messages, which shows one at a time.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>

#include "gameplay/message/message_base.h"
#include "model/enums/views.h"

namespace Korvel::GamePlay::Message {

// While a message is shown the music plays at half volume and only the message can be touched.
class MessageController final : public BehaviourBase {
public:
    std::map<MessageViewType, Handle<MessageBase>> MessageViews;

    std::optional<MessageViewType> OpenMessage() const { return openMessage_; }
    bool IsInShowMessage() const { return openMessage_.has_value(); }

    void ShowView(MessageViewType viewType, std::any payload = {}, std::function<void(bool)> hideAction = {});
    // Hides the open message, if it is of that type or none is given, without running its callback.
    void HideView(std::optional<MessageViewType> viewType = {});

private:
    std::optional<MessageViewType> openMessage_;
};

}  // namespace Korvel::GamePlay::Message
