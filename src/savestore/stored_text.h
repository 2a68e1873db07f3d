// The texts in which saved values are kept.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "kit/convertor.h"
#include "platform/date_time.h"

namespace Korvel::Data {

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, Platform::DateTime>) {
        return std::to_string(value.ToBinary());
    } else if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
        return std::to_string(static_cast<int>(value));
    } else {
        return fmt::to_string(value);
    }
}

// An unreadable number gives -1 and a flag is true only for 1. An unreadable time leaves the value as it was.
template <class T>
void ReadText(const std::string& text, T& value) {
    namespace Convertor = Tavrin::Core::Convertor;
    if constexpr (std::is_same_v<T, std::string>) {
        value = text;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = Convertor::IntToBoolian(Convertor::ToInt(text));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        value = Convertor::ToLong(text);
    } else if constexpr (std::is_same_v<T, float>) {
        value = Convertor::ToFloat(text);
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        value = static_cast<T>(Convertor::ToInt(text));
    } else {
        static_assert(std::is_same_v<T, Platform::DateTime> || std::is_same_v<T, std::optional<Platform::DateTime>>);
        const auto binary = Convertor::ToLongNullable(text);
        if (binary && Platform::DateTime::IsValidBinary(*binary)) value = Platform::DateTime::FromBinary(*binary);
    }
}

}  // namespace Korvel::Data
