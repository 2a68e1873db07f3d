// Shows and hides messages.
#include "gameplay/message/message_controller.h"

#include <utility>

#include "app/audio_controller.h"
#include "gameplay/game_play_audio_controller.h"

namespace Korvel::GamePlay::Message {

// Keeps at most one message open, with openMessage_ as the record of which. Showing one closes the
// previous, then lowers the music and locks touch, and hiding undoes all three.
void MessageController::ShowView(MessageViewType viewType, std::any payload, std::function<void(bool)> hideAction) {
    AudioController::Instance->PlayShowMessage();
    HideView();
    // A type without a view throws here, when the previous message is already gone.
    MessageViews.at(viewType)->Show(std::move(payload), std::move(hideAction));
    openMessage_ = viewType;
    GamePlayAudioController::Instance->SetBackgroundMusicLowVolume(*this);
    // The back key closes it without an answer.
    TouchController::Instance->DisableAllTouchWithMessageException(*this, [this] { HideView(); });
}

void MessageController::HideView(std::optional<MessageViewType> viewType) {
    if (!openMessage_ || (viewType && viewType != openMessage_)) return;
    GamePlayAudioController::Instance->ResetBackgroundMusicVolume(*this);
    TouchController::Instance->ResetMessageTouchException(*this);
    // The exchange clears the record and still yields the type whose object must be switched off.
    MessageViews.at(*std::exchange(openMessage_, std::nullopt))->GetObject().SetActive(false);
}

}  // namespace Korvel::GamePlay::Message
