// The game's fixed names, and the places of its files. What a publisher may change is in settings.h.
#pragma once

#include <filesystem>
#include <string>

#include "kit/farsi_text.h"

namespace Korvel::Resources {

namespace Korvel {

inline constexpr char AppCode[] = "Korvel";
inline constexpr char EducationQuestionFileName[] = "Questions";
inline constexpr char EventFlagFolderName[] = "errorlog_1";
inline constexpr char EventThumbnailFolderName[] = "errorlog_2";
inline constexpr char EventDataFolderName[] = "errorlog_3";
inline constexpr char EventBackgroundMusicFolderName[] = "errorlog_4";
inline constexpr char KorvelSQLiteDBFolderName[] = "log";
inline constexpr char KorvelSQLiteDBName[] = "error_log";

// All of these lie in the player's data folder.
std::filesystem::path EventFlagFolderPath();
std::filesystem::path EventThumbnailFolderPath();
std::filesystem::path EventDataFolderPath();
std::filesystem::path EventBackgroundMusicFolderPath();
std::filesystem::path KorvelSQLiteDBFolderPath();
std::filesystem::path KorvelSQLiteDBPath();

}  // namespace Korvel

namespace Server {

inline constexpr char GetTopPlayerByTypeServiceName[] = "GetTopPlayerByType";
inline constexpr char GetEventWinnerPlayerServiceName[] = "GetEventWinnerPlayer";
inline constexpr char GetEventTopPlayerByTypeServiceName[] = "GetEventTopPlayerByType";
inline constexpr char DisableEventPlayerServiceName[] = "DisableEventPlayer";
inline constexpr char SyncPlayerServiceName[] = "SyncPlayer";
inline constexpr char GetServerLoadingServiceName[] = "GetServerLoading";

// The server's folder of event files. Empty while no server is set.
std::string EventServerAddress();

}  // namespace Server

namespace AndroidPlugin {

inline constexpr char ClassName[] = "ir.tavrinstudio.korvellibrary.KorvelLibraryHelper";
inline constexpr char OpenInstagramPage_MethodName[] = "OpenInstagramPage";
inline constexpr char ShareTextOnTelegram_MethodName[] = "ShareTextOnTelegram";

}  // namespace AndroidPlugin

// The names of animation triggers and parameters. The stores keep their words in their own key tables.
namespace EnglishWord {

inline constexpr char Hide[] = "Hide";
inline constexpr char Number[] = "Number";
inline constexpr char Play[] = "Play";
inline constexpr char Reset[] = "Reset";
inline constexpr char Show[] = "Show";
inline constexpr char ShowImage[] = "ShowImage";
inline constexpr char ShowQuestionMark[] = "ShowQuestionMark";
inline constexpr char ShowTick[] = "ShowTick";
inline constexpr char Start[] = "Start";

}  // namespace EnglishWord
}  // namespace Korvel::Resources
