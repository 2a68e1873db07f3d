// Declares an enumeration together with the table of its names and display texts.
#pragma once

#include <cstdint>

#include "kit/enum_helper.h"

namespace Korvel {
namespace EnumHelper = Tavrin::Core::EnumHelper;
}  // namespace Korvel

// Each row is (Name, number) or (Name, number, "display text"), with no comma between rows:
//     KORVEL_ENUM(Answer, (No, 0, "نه") (Yes, 10, "بله"))
// Saved games and the server hold the numbers and the catalogue holds the names, so neither may change.
#define KORVEL_ENUM(Name, rows)                                                                                     \
    enum class Name : std::int32_t { KORVEL_ENUM_FINISH(KORVEL_ENUM_VALUE_A rows) };                                \
    inline const auto& EnumMembers(Name) {                                                                          \
        using Enum = Name;                                                                                          \
        static constexpr ::Tavrin::Core::EnumMember<Enum> members[] = {KORVEL_ENUM_FINISH(KORVEL_ENUM_ROW_A rows)}; \
        return members;                                                                                             \
    }

// A macro cannot call itself, so two take turns at the rows; the name left after the last row is pasted into nothing.
#define KORVEL_ENUM_VALUE_A(name, number, ...) name = number, KORVEL_ENUM_VALUE_B
#define KORVEL_ENUM_VALUE_B(name, number, ...) name = number, KORVEL_ENUM_VALUE_A
#define KORVEL_ENUM_VALUE_A_END
#define KORVEL_ENUM_VALUE_B_END
#define KORVEL_ENUM_ROW_A(name, number, ...) {Enum::name, #name, __VA_ARGS__}, KORVEL_ENUM_ROW_B
#define KORVEL_ENUM_ROW_B(name, number, ...) {Enum::name, #name, __VA_ARGS__}, KORVEL_ENUM_ROW_A
#define KORVEL_ENUM_ROW_A_END
#define KORVEL_ENUM_ROW_B_END
#define KORVEL_ENUM_FINISH(...) KORVEL_ENUM_PASTE_END(__VA_ARGS__)
#define KORVEL_ENUM_PASTE_END(...) __VA_ARGS__##_END
