// The game's door to the device: push, local notifications and outside pages.
#pragma once

#include <string>

#include "kit/behaviour_base.h"

namespace Korvel {

class PluginController final : public BehaviourBase {
public:
    static inline Handle<PluginController> Instance;

    void Init() override { Instance = this; }
    void FirstFrame() override { InitPushNotification(); }

    // Replaces what is pending by the end of the next operation and, three times in all, a reminder to come back.
    void SetNotifications();
    void CancelAllNotifications();

    // A page whose address is not in the settings opens nothing. One that cannot be opened is logged.
    void OpenTavrinStudioCafebazaarPage();
    void OpenCafebazaarRateAndReviewPage();
    void OpenTelegramChannel();
    void OpenTavrinStudioTelegramChannel() { OpenTelegramChannel(); }
    void OpenInstagramPage();
    void OpenTavrinStudioInstagramPage() { OpenInstagramPage(); }
    void ShareOnTelegram();
    void OpenNorbraskWebsite();

private:
    void InitPushNotification();
    void SetAndroidNotificationChannel(const std::string& id);
    void SetOpenOperationNotification();
    void SetLastGameOpenNotification();
};

}  // namespace Korvel
