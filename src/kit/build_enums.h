// The enumerations that the settings name.
#pragma once

#include <cstdint>

#include "kit/enum_helper.h"

namespace Korvel {

// The app store that a build is made for. The server also knows 3 and 5, two further channels.
enum class MarketType : std::int32_t { Cafebazaar = 0, AppleAppStore = 1, IranAppleAppStore = 2, GooglePlay = 4 };

inline const auto& EnumMembers(MarketType) {
    static constexpr Tavrin::Core::EnumMember<MarketType> members[] = {
        {MarketType::Cafebazaar, "Cafebazaar"},
        {MarketType::AppleAppStore, "AppleAppStore"},
        {MarketType::IranAppleAppStore, "IranAppleAppStore"},
        {MarketType::GooglePlay, "GooglePlay"},
    };
    return members;
}

// The input device that a build is meant for. It changes nothing: mouse and finger both always work.
enum class InputType : std::int32_t { Touch = 0, Mouse = 10 };

inline const auto& EnumMembers(InputType) {
    static constexpr Tavrin::Core::EnumMember<InputType> members[] = {
        {InputType::Touch, "Touch"},
        {InputType::Mouse, "Mouse"},
    };
    return members;
}

}  // namespace Korvel
