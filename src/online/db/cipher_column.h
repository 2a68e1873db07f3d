// The enciphered columns of an event's state tables. An empty column always reads as the fallback.
#pragma once

#include <cstdint>
#include <string>

#include "kit/settings.h"

namespace Korvel::SQLite {

// One key for each state table.
inline const auto& Keys() {
    return CurrentSettings().CipherKey;
}

// A text that does not decipher reads as the fallback, and one that holds no number as -1.
std::int64_t ConvertCipherValueToInt64(const std::string& column, const std::string& key, std::int64_t fallback);
// Throws on a text that does not decipher. One that holds no 32-bit number reads as -1.
int ConvertCipherValueToInt32(const std::string& column, const std::string& key, int fallback);
// These two throw on anything but an enciphered number.
bool ConvertCipherValueToBoolean(const std::string& column, const std::string& key, bool fallback);
float ConvertCipherValueToFloat(const std::string& column, const std::string& key, float fallback);

std::string ConvertToCipherValue(std::int64_t value, const std::string& key);
std::string ConvertToCipherValue(int value, const std::string& key);
std::string ConvertToCipherValue(bool value, const std::string& key);
std::string ConvertToCipherValue(float value, const std::string& key);

}  // namespace Korvel::SQLite
