// Conversions between texts, numbers and times that never fail.
#include "kit/convertor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <numbers>
#include <sstream>

#include "kit/fa.h"
#include "kit/farsi_text.h"
#include "platform/utf8.h"

namespace Tavrin::Core::Convertor {
namespace {

// Converts texts to numbers, times, GUIDs and truth values, and some values back to text,
// reporting unreadable input through the result. The number readers share one strict template: the
// Nullable forms return its empty optional, and the plain forms put -1 in its place. A caller that
// must tell a real -1 from a failure therefore needs a Nullable form.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // For blank text the search gives npos, and npos + 1 wraps to 0, which leaves an empty result.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but no plus, so one plus is dropped. "+-5" keeps its
    // plus and so fails, where dropping it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12a" stops at the letter, and "12.5" read as an integer
    // stops at the point. The last test turns away "inf" and "nan", which from_chars accepts for
    // floating-point types.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int16_t> ToShortNullable(std::string_view text) {
    return Parse<std::int16_t>(text);
}

std::optional<std::int32_t> ToIntNullable(std::string_view text) {
    return Parse<std::int32_t>(text);
}

std::optional<std::int64_t> ToLongNullable(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ToFloatNullable(std::string_view text) {
    return Parse<float>(text);
}

std::optional<long double> ToDecimalNullable(std::string_view text) {
    return Parse<long double>(text);
}

std::int16_t ToShort(std::string_view text) {
    return ToShortNullable(text).value_or(-1);
}

std::int32_t ToInt(std::string_view text) {
    return ToIntNullable(text).value_or(-1);
}

std::int64_t ToLong(std::string_view text) {
    return ToLongNullable(text).value_or(-1);
}

std::int64_t ToInt64(std::string_view text) {
    return ToLong(text);
}

float ToFloat(std::string_view text) {
    return ToFloatNullable(text).value_or(-1);
}

double ToDouble(std::string_view text) {
    return Parse<double>(text).value_or(-1);
}

long double ToDecimal(std::string_view text) {
    return ToDecimalNullable(text).value_or(-1);
}

std::optional<Platform::DateTime> ToDateTimeNullable(std::string_view text) {
    std::string full(Trim(text));
    // A text without a colon counts as a bare date and gets midnight, so that one format serves
    // both forms.
    if (full.find(':') == std::string::npos) full += " 00:00:00";
    std::istringstream stream(full);
    std::tm fields{};
    stream >> std::get_time(&fields, "%Y-%m-%d %H:%M:%S");
    if (stream.fail() || stream.peek() != EOF) return std::nullopt;
    // timegm takes the fields as UTC; mktime would apply the device's time zone.
    return UnixTimeStampToUTCDateTime(static_cast<double>(timegm(&fields)));
}

Platform::DateTime ToDateTime(std::string_view text) {
    return ToDateTimeNullable(text).value_or(Platform::DateTime());
}

Platform::DateTime UnixTimeStampToUTCDateTime(double seconds) {
    return Platform::DateTime::FromUnixSeconds(seconds);
}

std::optional<Guid> ToGuidNullable(std::string_view text) {
    std::string digits(Trim(text));
    // Hyphens are dropped wherever they stand, so the usual 36-character form shrinks to the 32
    // digits tested below.
    std::erase(digits, '-');
    Guid guid{};
    if (digits.size() != 2 * guid.size()) return std::nullopt;
    for (std::size_t i = 0; i < guid.size(); ++i) {
        const char* pair = &digits[2 * i];
        // Both characters must be consumed: "4G" stops after the 4 and is refused.
        if (std::from_chars(pair, pair + 2, guid[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return guid;
}

Guid ToGuid(std::string_view text) {
    return ToGuidNullable(text).value_or(Guid{});
}

// Compares the text as it stands, so "TRUE" and " true" give false here, while ToBoolianNullable
// reads both as true.
bool ToBoolian(std::string_view text) {
    return text == "True" || text == "true";
}

std::optional<bool> ToBoolianNullable(std::string_view text) {
    std::string word(Trim(text));
    // std::tolower is undefined for negative values, which bytes beyond ASCII can have as plain
    // char.
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

bool IntToBoolian(int value) {
    return value == 1;
}

int BoolianToInt(bool value) {
    return value ? 1 : 0;
}

int FloatToInt(float value) {
    // Casting a float that is out of range to int is undefined, so the value goes through text and
    // the checked reader: 3e9 becomes "3000000000" and gives -1, as does NaN. The format alone
    // would round, hence trunc first: -2.7 gives -2.
    return ToInt(fmt::format("{:.0f}", std::trunc(value)));
}

double DegreeToRadian(double degree) {
    return degree * std::numbers::pi / 180;
}

double RadianToDegree(double radian) {
    return radian * (180 / std::numbers::pi);
}

std::vector<std::uint8_t> ToBytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    const auto append = [&](char32_t unit) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    };
    for (const char32_t character : Platform::DecodeUtf8(text)) {
        if (character <= 0xFFFF) {
            append(character);
        } else {
            // Characters above 0xFFFF become a surrogate pair, high half first. U+1F600 less
            // 0x10000 is 0xF600, whose upper bits give 0xD83D; its low ten bits, 0x200, give
            // 0xDE00. The bytes are then 3D D8 00 DE.
            append(0xD800 + ((character - 0x10000) >> 10));
            append(0xDC00 + (character & 0x3FF));
        }
    }
    return bytes;
}

// The result cannot be split back into bytes: {1, 23} and {12, 3} both give "123".
std::string ToString(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) text += std::to_string(byte);
    return text;
}

std::string PersianNumberToEnglishNumber(std::string_view text) {
    std::u32string characters = Platform::DecodeUtf8(text);
    for (char32_t& character : characters) {
        // Works on decoded characters because each Persian digit takes two bytes in UTF-8. Other
        // characters stay as they are, including the separate Arabic digits from U+0660.
        if (character >= U'۰' && character <= U'۹') character = U'0' + (character - U'۰');
    }
    return Platform::EncodeUtf8(characters);
}

std::string RialToToman(int rial) {
    // Ten rials make one toman, and the division drops the remainder: 12345 gives 1234. The word
    // stands first because text meshes draw left to right, which puts the number first for a
    // Persian reader.
    return fmt::format("{} {}", Korvel::Fa::ToFaString(Korvel::Resources::FarsiText::Toman), rial / 10);
}

}  // namespace Tavrin::Core::Convertor
