// The message through which gold buys something.
#pragma once

#include "engine/text_mesh.h"
#include "gameplay/message/message_base.h"

namespace Korvel::GamePlay::Message {

// Its payload is a PayGoldMessage. The game goes on behind it, so gold is taken only for what is still to be had, at
// the price that it shows.
class PayGold final : public MessageBase {
public:
    Handle<Engine::TextMesh> GoldCountTextMesh;
    Handle<Engine::TextMesh> TextValueTextMesh;
    ButtonHandle PayButtonObject;

    void Init() override;

private:
    void Fill() override;
    void Frame() override;
    void Pay();
};

}  // namespace Korvel::GamePlay::Message
