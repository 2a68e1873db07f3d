// The names that depend on the data folder or on a setting.
#include "kit/resources.h"

#include <fmt/format.h>

#include "kit/settings.h"
#include "platform/environment.h"

namespace Korvel::Resources {

std::filesystem::path Korvel::EventFlagFolderPath() {
    return Platform::Env().DataFolder / EventFlagFolderName;
}

std::filesystem::path Korvel::EventThumbnailFolderPath() {
    return Platform::Env().DataFolder / EventThumbnailFolderName;
}

std::filesystem::path Korvel::EventDataFolderPath() {
    return Platform::Env().DataFolder / EventDataFolderName;
}

std::filesystem::path Korvel::EventBackgroundMusicFolderPath() {
    return Platform::Env().DataFolder / EventBackgroundMusicFolderName;
}

std::filesystem::path Korvel::KorvelSQLiteDBFolderPath() {
    return Platform::Env().DataFolder / KorvelSQLiteDBFolderName;
}

std::filesystem::path Korvel::KorvelSQLiteDBPath() {
    return KorvelSQLiteDBFolderPath() / KorvelSQLiteDBName;
}

std::string Server::EventServerAddress() {
    const std::string& base = CurrentSettings().BaseURL;
    return base.empty() ? "" : base + "/static/events";
}

std::string FarsiText::ShareOnTelegramText() {
    const Settings& settings = CurrentSettings();
    return fmt::format(
        "بازی '{}'\n{}\n{}\n{}", Velmora, settings.ShareChallengeText,
        "همین الان می‌تونی این بازی رو از بازار دانلود کنی و با بقیه بازیکن‌ها رقابت کنی.",
        settings.StorePageAddress);
}

}  // namespace Korvel::Resources
