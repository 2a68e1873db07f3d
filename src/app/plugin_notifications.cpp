// Push and local notifications.
#include <algorithm>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "app/main.h"
#include "app/plugin_controller.h"
#include "kit/enum_helper.h"
#include "kit/farsi_text.h"
#include "platform/environment.h"
#include "platform/notifications.h"
#include "platform/push.h"

namespace Korvel {
namespace {

namespace FarsiText = Resources::FarsiText;
using Platform::Env;
using Platform::NotificationImportance;

// Starts the push service and schedules the local notifications for a player who leaves the game.
// SetNotifications first renews both channels, which also clears what was pending, and then
// schedules from the state of the loaded game. The number of reminders used is kept in the saved
// game, so it carries over from one run to the next.
constexpr char OperationChannel[] = "Operation";
constexpr char ReminderChannel[] = "Reminder";
constexpr char PushChannel[] = "CustomChannel";

// Each is used once in the life of a saved game, and waits six hours longer than the one before.
constexpr const char* Reminders[] = {FarsiText::GameOpenNotificationMessage_1, FarsiText::GameOpenNotificationMessage_2,
                                     FarsiText::GameOpenNotificationMessage_3};
constexpr double ReminderStepSeconds = 6 * 3600;

// Runs once the service reports the registration, so the channel is not created before then.
void OnPushServiceRegistered() {
    Env().Push->CreateChannel({.Id = PushChannel,
                               .Name = PushChannel,
                               .Importance = NotificationImportance::High,
                               .HasLights = true,
                               .HasVibration = true,
                               .HasBadge = true});
}

void PushNotificationListener(Platform::PushEvent, std::string_view data) {
    Env().Push->Log(data);
}

}  // namespace

void PluginController::InitPushNotification() {
    Platform::PushService& push = *Env().Push;
    push.Log("Starting the push service");
    push.Start({.OnRegistered = OnPushServiceRegistered, .OnEvent = PushNotificationListener});
    push.Log(push.IsRegistered() ? "The device is registered" : "The device is not registered");
}

void PluginController::SetNotifications() {
    // Both channels must be renewed before anything is sent, because each renewal cancels the
    // notifications of every channel, not just its own.
    SetAndroidNotificationChannel(OperationChannel);
    SetAndroidNotificationChannel(ReminderChannel);
    // Without a loaded game the old notifications are still gone, but there is nothing to read new
    // ones from.
    if (!Main::Instance->HasGame()) return;
    SetOpenOperationNotification();
    SetLastGameOpenNotification();
}

void PluginController::CancelAllNotifications() {
    Env().Notifications->CancelAll();
}

void PluginController::SetAndroidNotificationChannel(const std::string& id) {
    CancelAllNotifications();
    Env().Notifications->DeleteChannel(id);
    Env().Notifications->RegisterChannel(
        {.Id = id, .Name = id, .Description = id, .Importance = NotificationImportance::High});
}

void PluginController::SetOpenOperationNotification() {
    const auto item = Game().GetFirstOpenOperationTaskListViewItem();
    if (!item) return;
    const std::string kind = Tavrin::Core::EnumHelper::GetEnumDescription(item->Type);
    // The remaining progress is taken as seconds: with 90 left, the notification is due 90 seconds
    // from now.
    Env().Notifications->Send({
        .Title = FarsiText::Velmora,
        .Text = fmt::format(FarsiText::AmaliateTamamShod, kind, item->OriginalTitle),
        .FireTime = Platform::UtcNow().AddSeconds(item->TaskListViewItemProgress->RemainingProgressValue()),
        .ChannelId = OperationChannel,
    });
}

void PluginController::SetLastGameOpenNotification() {
    const int used = Game().Korvel.GameOpenNotificationDisplayCount;
    // The signed size matters: against an unsigned one, a count of -1 would turn into a huge
    // number and end the method here.
    if (used >= std::ssize(Reminders)) return;
    // An unreadable count reads as -1, and must not bring an empty reminder at once.
    const int index = std::max(used, 0);
    // A count of 0 sends the first text after 6 hours, and a count of 2 the third after 18. A
    // count of 3 never gets here.
    Env().Notifications->Send({
        .Title = FarsiText::Kojaiee_Farsi,
        .Text = Reminders[index],
        .FireTime = Platform::UtcNow().AddSeconds((index + 1) * ReminderStepSeconds),
        .ChannelId = ReminderChannel,
    });
    // Counted when scheduled, not when shown, so a reminder that is cancelled on the player's
    // return is used up too.
    Game().UpdateKorvel({.gameOpenNotificationDisplayCount = index + 1});
}

}  // namespace Korvel
