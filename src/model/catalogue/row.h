// One JSON object of a catalogue file, read key by key, that knows where it stands and can say what is wrong with it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json_fwd.hpp>

#include "kit/enum_helper.h"

namespace Korvel::EditorDataObject {

// Throws the CatalogueError for a fault at a place, such as a file or a row of one.
[[noreturn]] void Refuse(std::string_view place, std::string_view fault);

// A key that its reader has not asked for is refused once the reader returns.
class Row {
public:
    using Reader = std::function<void(Row&)>;

    // Reads a file of the folder that is one object, or each row of one that is a list.
    static void ReadObjectFile(const std::filesystem::path& folder, const std::string& file, const Reader& reader);
    static void ReadListFile(const std::filesystem::path& folder, const std::string& file, const Reader& reader);

    const std::string& Place() const { return place_; }
    [[noreturn]] void Refuse(std::string_view fault) const { EditorDataObject::Refuse(place_, fault); }
    bool Has(std::string_view key) const;

    // Required keys. No number may be negative.
    void Read(std::string_view key, bool& value);
    void Read(std::string_view key, int& value);
    void Read(std::string_view key, std::int64_t& value);
    void Read(std::string_view key, float& value);
    void Read(std::string_view key, std::string& value);
    void Read(std::string_view key, std::vector<int>& values);
    void ReadObject(std::string_view key, const Reader& reader);
    void ReadList(std::string_view key, const Reader& reader);

    template <Tavrin::Core::DescribedEnum Enum>
    void Read(std::string_view key, Enum& value) {
        const auto name = Get<std::string>(key);
        const auto found = Tavrin::Core::EnumHelper::GetEnumByName<Enum>(name);
        if (!found) Refuse(fmt::format(R"("{}" has the unknown name "{}")", key, name));
        value = *found;
    }

    template <class T>
    T Get(std::string_view key) {
        T value{};
        Read(key, value);
        return value;
    }

    // Leaves the value as it is when the key is absent.
    template <class T>
    void ReadOptional(std::string_view key, T& value) {
        if (Has(key)) Read(key, value);
    }

private:
    Row(const nlohmann::json& object, std::string place);
    static void Visit(const nlohmann::json& object, std::string place, const Reader& reader);
    static void VisitEach(const nlohmann::json& list, const std::string& place, const Reader& reader);

    const nlohmann::json& Take(std::string_view key);
    std::int64_t WholeNumber(std::string_view key, const nlohmann::json& value, std::int64_t max) const;

    const nlohmann::json& object_;
    std::string place_;
    std::vector<const nlohmann::json*> taken_;
};

}  // namespace Korvel::EditorDataObject
