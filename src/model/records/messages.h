// What pop-up messages and the notification ticker are given to show.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/handle.h"
#include "model/enums/tasks.h"
#include "model/enums/views.h"
#include "model/records/data_object.h"
#include "model/records/tuning.h"

namespace Korvel::DataObject {

struct ConfirmMessage : DataObjectBase {
    std::string TextValue;
    // Said under the question, where a yes costs more than it says.
    std::string Warning;
    // A yes loses what the player has, and looks it.
    bool IsLoss = false;
    // Run on yes.
    std::function<void()> Action;
    // What the question is about.
    DataObjectPtr Object;
};

struct PayGoldMessage : DataObjectBase {
    PayGoldMessageType Type{};
    // What is paid for: a record, such as a country, or a part of the scene, such as a task's row or a dialog.
    DataObjectPtr Object;
    Engine::Handle<Engine::Tracked> SceneObject;
    // The price before the cap.
    int AskedGoldCount = 0;
    std::string TextValue;

    int GoldCount() const { return std::min(AskedGoldCount, Tuning().MaxOperationGoldCount); }
};

struct MessageInformation : DataObjectBase {
    ::Korvel::MessageInformationType MessageInformationType{};
    // Text replaces the panel's own.
    bool HasText = false;
    std::string Text;
    // Shows yes and no instead of the return button; the answer goes to ConfirmAction.
    bool IsYesNoQuestion = false;
    std::function<void(bool)> ConfirmAction;
};

// A gift of cash.
struct KorvelNotification : DataObjectBase {
    int KorvelNotificationId = 0;
    std::string Title;
    std::string Text;
    // The amount.
    std::int64_t Korvel = 0;
};

// One entry of the ticker's queue.
struct InternalNotification : DataObjectBase {
    // Differs from that of every other entry made while the game runs.
    std::uint64_t Id = ++lastId_;
    // The position in the queue, from 1.
    int InternalNotificationId = 0;
    InternalNotificationType Type{};
    // The id of the thing that the entry is about.
    int SourceId = 0;
    TaskItemRemoveType RemoveType{};
    std::string Text;
    // Run when the entry is touched.
    std::function<void()> Action;

private:
    static inline std::uint64_t lastId_ = 0;
};

}  // namespace Korvel::DataObject
