// The messages that ask before something is done.
#pragma once

#include "engine/text_mesh.h"
#include "gameplay/message/message_base.h"

namespace Korvel::GamePlay::Message {

class QuestionBase : public MessageBase {
public:
    ButtonHandle YesButtonObject;

    void Init() override;

protected:
    virtual void Yes() = 0;
};

// The opener's callback gets the answer.
class ProfileEditCancel final : public QuestionBase {
public:
    ButtonHandle NoButtonObject;

    void Init() override;

private:
    void Yes() override { Hide(true); }
};

class Exit final : public QuestionBase {
    void Yes() override;
};

// The payload is a CountryPtr.
class CountryLaunchConfirm final : public QuestionBase {
public:
    Handle<Engine::TextMesh> CountryNameTextMesh;

private:
    void Fill() override;
    void Yes() override;
};

// The payload is a DataObject::ConfirmMessage.
class Confirm final : public QuestionBase {
public:
    Handle<Engine::TextMesh> TextValueTextMesh;

private:
    void Fill() override;
    void Yes() override;
};

}  // namespace Korvel::GamePlay::Message
