// The files of an event: their names on the server, their places on the device, and whether they are sound.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/updates.h"

namespace Korvel {

enum class EventFile { Data, BackgroundMusic, Flag, Thumbnail };

inline constexpr std::array AllEventFiles{EventFile::Data, EventFile::BackgroundMusic, EventFile::Flag,
                                          EventFile::Thumbnail};

// Ids come from the server and become file names, so each must be one ordinary name that leads nowhere else.
bool IsPlainEventId(std::string_view eventId);

// Such as "Data.db".
std::string_view ServerFileName(EventFile file);
std::string_view ContentType(EventFile file);

// Throws when the id is not plain.
std::filesystem::path EventFilePath(EventFile file, const std::string& eventId);

// The update that marks the file as downloaded in the registry.
EventUpdate DownloadedMark(EventFile file);

// Whether a sound copy is on the device. Never throws.
bool HasEventFile(EventFile file, const std::string& eventId);

// Checks a download and moves it into place. A sound world database that is already there holds the player's
// progress, and stays. Throws, leaving things as they were, when the bytes are unsound or cannot be written.
void InstallEventFile(EventFile file, const std::string& eventId, std::string_view bytes);

// Whether the file is an undamaged database of its kind. Neither makes the file.
// Both throw when the disk fails, since the file may well be sound then.
bool IsSoundRegistry(const std::filesystem::path& path);
bool IsSoundWorld(const std::filesystem::path& path);

// Deletes a database with the logs that SQLite keeps beside it, which would damage the next file of that name.
void DeleteDatabase(const std::filesystem::path& path);

}  // namespace Korvel
