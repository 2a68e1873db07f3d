// Numbers to and from enciphered decimal text.
#include "online/db/cipher_column.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "kit/convertor.h"
#include "kit/string_cipher.h"

namespace Korvel::SQLite {

namespace Convertor = Tavrin::Core::Convertor;
namespace StringCipher = Tavrin::Core::StringCipher;

// Stores numbers and flags as enciphered decimal text and reads them back. Writing formats the
// value and then encrypts it; reading tests for an empty column first, then decrypts and parses
// with the same key.
std::int64_t ConvertCipherValueToInt64(const std::string& column, const std::string& key, std::int64_t fallback) {
    if (column.empty()) return fallback;
    try {
        return Convertor::ToInt64(StringCipher::Decrypt(column, key));
    } catch (const std::exception&) {
        return fallback;
    }
}

int ConvertCipherValueToInt32(const std::string& column, const std::string& key, int fallback) {
    return column.empty() ? fallback : Convertor::ToInt(StringCipher::Decrypt(column, key));
}

bool ConvertCipherValueToBoolean(const std::string& column, const std::string& key, bool fallback) {
    if (column.empty()) return fallback;
    // The nullable parse keeps a missing number apart from -1, which would otherwise count as
    // true.
    const auto value = Convertor::ToIntNullable(StringCipher::Decrypt(column, key));
    if (!value) throw std::runtime_error("an enciphered flag holds no number");
    return *value != 0;
}

float ConvertCipherValueToFloat(const std::string& column, const std::string& key, float fallback) {
    if (column.empty()) return fallback;
    const auto value = Convertor::ToFloatNullable(StringCipher::Decrypt(column, key));
    // Text can parse to infinity or NaN, and either would spread through later arithmetic.
    if (!value || !std::isfinite(*value)) throw std::runtime_error("an enciphered factor holds no number");
    return *value;
}

std::string ConvertToCipherValue(std::int64_t value, const std::string& key) {
    return StringCipher::Encrypt(fmt::to_string(value), key);
}

std::string ConvertToCipherValue(int value, const std::string& key) {
    // The braces pick the 64-bit overload; passing the int unchanged would make this function call
    // itself without end.
    return ConvertToCipherValue(std::int64_t{value}, key);
}

std::string ConvertToCipherValue(bool value, const std::string& key) {
    // The conditional yields an int, so the int overload writes 1 or 0.
    return ConvertToCipherValue(value ? 1 : 0, key);
}

std::string ConvertToCipherValue(float value, const std::string& key) {
    // The shortest decimal form that reads back to the same float is written, such as 0.1.
    return StringCipher::Encrypt(fmt::to_string(value), key);
}

}  // namespace Korvel::SQLite
