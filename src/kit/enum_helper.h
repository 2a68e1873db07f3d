// The names and display texts of enumerations, read from one table for each.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavrin::Core {

// One row of an enumeration's table. The enumeration's own namespace supplies the table through a function
//     const auto& EnumMembers(JobType);
// whose argument only selects the overload. Nearly every file sees all the tables, so they are plain arrays of plain
// texts: a span and string views for each make every file much slower to compile.
template <class Enum>
struct EnumMember {
    Enum Value;
    const char* Name;
    const char* Description = "";
};

template <class Enum>
concept DescribedEnum = requires(Enum value) {
    EnumMember<Enum>(EnumMembers(value)[0]);
};

namespace EnumHelper {

// Every member, described or not, in declaration order.
template <DescribedEnum Enum>
const auto& GetMembers() {
    return EnumMembers(Enum{});
}

// The value's row, or null when the value names no member.
template <DescribedEnum Enum>
const EnumMember<Enum>* GetAttribute(Enum value) {
    for (const auto& member : GetMembers<Enum>()) {
        if (member.Value == value) return &member;
    }
    return nullptr;
}

template <DescribedEnum Enum>
std::string GetEnumDescription(Enum value) {
    const auto* member = GetAttribute(value);
    return member ? member->Description : "";
}

template <DescribedEnum Enum>
std::string GetEnumName(Enum value) {
    const auto* member = GetAttribute(value);
    return member ? member->Name : "";
}

template <DescribedEnum Enum>
std::optional<Enum> GetEnumByName(std::string_view name) {
    for (const auto& member : GetMembers<Enum>()) {
        if (member.Name == name) return member.Value;
    }
    return std::nullopt;
}

// The members that have a description.
template <DescribedEnum Enum>
std::vector<Enum> GetEnums() {
    std::vector<Enum> values;
    for (const auto& member : GetMembers<Enum>()) {
        if (*member.Description != '\0') values.push_back(member.Value);
    }
    return values;
}

template <DescribedEnum Enum>
std::vector<std::string> GetEnumDescriptions() {
    std::vector<std::string> descriptions;
    for (const Enum value : GetEnums<Enum>()) descriptions.push_back(GetEnumDescription(value));
    return descriptions;
}

// The first member with this description, or the value 0.
template <DescribedEnum Enum>
Enum GetEnumByDescription(std::string_view description) {
    for (const Enum value : GetEnums<Enum>()) {
        if (GetAttribute(value)->Description == description) return value;
    }
    return Enum{};
}

// Each description with its number, in declaration order. Throws when two members share a description.
template <DescribedEnum Enum>
std::vector<std::pair<std::string, std::int32_t>> GetValuesWithDescriptions() {
    std::vector<std::pair<std::string, std::int32_t>> entries;
    for (const Enum value : GetEnums<Enum>()) {
        std::string description = GetEnumDescription(value);
        if (GetEnumByDescription<Enum>(description) != value) {
            throw std::invalid_argument("Two members are described as \"" + description + "\"");
        }
        entries.emplace_back(std::move(description), static_cast<std::int32_t>(value));
    }
    return entries;
}

}  // namespace EnumHelper
}  // namespace Tavrin::Core
