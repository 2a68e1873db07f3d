// The messages that tell the player something.
#pragma once

#include <map>

#include "engine/text_mesh.h"
#include "gameplay/message/message_base.h"
#include "model/enums/views.h"

namespace Korvel::GamePlay::Message {

class NotEnoughCash final : public MessageBase {
public:
    ButtonHandle StoreButtonObject;

    void Init() override;
};

// Says that an operation has begun, and leads to it.
class AddNewOperation final : public MessageBase {
public:
    ButtonHandle OperationListObject;

    void Init() override;
};
using ProfileInformationSaved = AddNewOperation;

using InternetConnectionError = MessageBase;

// The payload is a shaped std::string; without one the last text stays.
class WebServiceResultError final : public MessageBase {
public:
    Handle<Engine::TextMesh> MessageTextMesh;

private:
    void Fill() override;
};

// A gift of cash. The payload is a DataObject::KorvelNotification.
class KorvelNotification final : public MessageBase {
public:
    Handle<Engine::TextMesh> TitleTextMesh;
    Handle<Engine::TextMesh> TextTextMesh;
    ButtonHandle OKButtonObject;

    void Init() override;

private:
    void Fill() override;
};

// Explains a part of the game, or asks about it. The payload is a DataObject::MessageInformation.
class Information final : public MessageBase {
public:
    struct View {
        Handle<Engine::Object> ViewObject;
        // Takes the payload's own text.
        Handle<Engine::TextMesh> TextMesh;
    };

    std::map<MessageInformationType, View> Views;
    ButtonHandle YesButtonObject;
    ButtonHandle NoButtonObject;

    void Init() override;

private:
    void Fill() override;
    void Answer(bool isYes);
};

}  // namespace Korvel::GamePlay::Message
