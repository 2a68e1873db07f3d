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
public:
    // What leaving keeps: all of a player's game, and before the registration nothing yet.
    Handle<Engine::Object> KeptNoteObject;
    Handle<Engine::Object> UnregisteredNoteObject;

private:
    void Fill() override;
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
    Handle<Engine::TextMesh> WarningTextMesh;
    // Raised as it is filled, with whether a yes loses what the player has, for the look of its button.
    Signal<bool> OnFill;

private:
    void Fill() override;
    void Yes() override;
};

}  // namespace Korvel::GamePlay::Message
