// Conversions between texts, numbers and times that never fail.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"

namespace Tavrin::Core::Convertor {

using Guid = std::array<std::uint8_t, 16>;

// Decimal text, with an optional sign and white space around it. Nothing for any other text, or one out of range.
std::optional<std::int16_t> ToShortNullable(std::string_view text);
std::optional<std::int32_t> ToIntNullable(std::string_view text);
std::optional<std::int64_t> ToLongNullable(std::string_view text);
std::optional<float> ToFloatNullable(std::string_view text);
std::optional<long double> ToDecimalNullable(std::string_view text);

// The same, with -1 for unreadable text.
std::int16_t ToShort(std::string_view text);
std::int32_t ToInt(std::string_view text);
std::int64_t ToLong(std::string_view text);
std::int64_t ToInt64(std::string_view text);
float ToFloat(std::string_view text);
double ToDouble(std::string_view text);
long double ToDecimal(std::string_view text);

// "2024-03-20" or "2024-03-20 14:30:00", in UTC. Unreadable text gives nothing, or the zero time.
std::optional<Platform::DateTime> ToDateTimeNullable(std::string_view text);
Platform::DateTime ToDateTime(std::string_view text);
Platform::DateTime UnixTimeStampToUTCDateTime(double seconds);

// 32 hexadecimal digits, with or without hyphens. Unreadable text gives nothing, or all zeros.
std::optional<Guid> ToGuidNullable(std::string_view text);
Guid ToGuid(std::string_view text);

// True only for "True" and "true".
bool ToBoolian(std::string_view text);
// "true" or "false" in any letter case.
std::optional<bool> ToBoolianNullable(std::string_view text);
// True only for 1.
bool IntToBoolian(int value);
int BoolianToInt(bool value);

// Truncates toward zero; -1 when the result does not fit.
int FloatToInt(float value);
double DegreeToRadian(double degree);
double RadianToDegree(double radian);

// The text in UTF-16, low byte first.
std::vector<std::uint8_t> ToBytes(std::string_view text);
// The decimal texts of the bytes, with nothing between them.
std::string ToString(std::span<const std::uint8_t> bytes);
std::string PersianNumberToEnglishNumber(std::string_view text);
// A shaped price text.
std::string RialToToman(int rial);

}  // namespace Tavrin::Core::Convertor
