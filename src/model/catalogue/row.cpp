// One JSON object of a catalogue file, read key by key, that knows where it stands and can say what is wrong with it.
#include "model/catalogue/row.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "model/catalogue/content.h"
#include "platform/files.h"

namespace Korvel::EditorDataObject {
namespace {

using Json = nlohmann::json;

// A failed read or a syntax error surfaces as a CatalogueError that begins with the file's name,
// so callers have one kind of failure to handle.
Json Parse(const std::filesystem::path& folder, const std::string& file) {
    if (!Platform::FileExists(folder / file)) Refuse(file, "the file is missing from " + folder.string());
    try {
        return Json::parse(Platform::ReadFile(folder / file), nullptr, /*allow_exceptions=*/true,
                           /*ignore_comments=*/true);
    } catch (const std::exception& failure) {
        Refuse(file, failure.what());
    }
}

}  // namespace

void Refuse(std::string_view place, std::string_view fault) {
    throw CatalogueError(fmt::format("{}: {}", place, fault));
}

// The row keeps a reference to the object, not a copy, so the parsed document must outlive it.
Row::Row(const Json& object, std::string place) : object_(object), place_(std::move(place)) {}

void Row::ReadObjectFile(const std::filesystem::path& folder, const std::string& file, const Reader& reader) {
    // The parsed document is a temporary that lives until this statement ends, so the reader must
    // not keep the Row that it is given.
    Visit(Parse(folder, file), file, reader);
}

void Row::ReadListFile(const std::filesystem::path& folder, const std::string& file, const Reader& reader) {
    VisitEach(Parse(folder, file), file, reader);
}

void Row::Visit(const Json& object, std::string place, const Reader& reader) {
    Row row(object, std::move(place));
    // This comes before the reader runs, so a reader can count on having an object to look keys up
    // in.
    if (!object.is_object()) row.Refuse("must be an object in { }");
    reader(row);
    // Compares the addresses of values, not their names: Take noted the address of each value it
    // handed out. With {"Id": 1, "Nmae": "x"} and a reader that takes Id and an optional Name,
    // Nmae is left over and refused. An empty object passes if the reader needed nothing.
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        if (std::ranges::count(row.taken_, &*entry) == 0) row.Refuse(fmt::format(R"(unknown key "{}")", entry.key()));
    }
}

void Row::VisitEach(const Json& list, const std::string& place, const Reader& reader) {
    // The qualified name is needed because plain Refuse would find the member, which needs a Row,
    // and none exists yet.
    if (!list.is_array()) EditorDataObject::Refuse(place, "must be a list in [ ]");
    int number = 0;
    for (const Json& object : list) {
        std::string rowPlace = fmt::format("{}, row {}", place, ++number);
        // The id only helps to find the row in a message, as in "row 3 (id 7)", so a missing or
        // odd one is passed over here. On an entry that is not an object, find gives end(), and
        // Visit then refuses the entry.
        if (const auto id = object.find("Id"); id != object.end() && id->is_number_integer()) {
            rowPlace += fmt::format(" (id {})", id->get<std::int64_t>());
        }
        Visit(object, std::move(rowPlace), reader);
    }
}

bool Row::Has(std::string_view key) const {
    // Asking does not count as reading: a key that is only tested here is still refused as unknown
    // when the reader returns.
    return object_.contains(key);
}

const Json& Row::Take(std::string_view key) {
    const auto found = object_.find(key);
    if (found == object_.end()) Refuse(fmt::format(R"("{}" is missing)", key));
    // Noted before the caller checks the value's type. Reading a key twice only adds a second
    // note, which does no harm to the check in Visit.
    taken_.push_back(&*found);
    return *found;
}

std::int64_t Row::WholeNumber(std::string_view key, const Json& value, std::int64_t max) const {
    // The parser stores a whole number as unsigned only when it has no minus sign, so -1 is
    // refused, and so are 3.0 and "3". cmp_greater compares across signedness without converting,
    // so a number above the int64 range cannot wrap round and pass.
    if (!value.is_number_unsigned() || std::cmp_greater(value.get<std::uint64_t>(), max)) {
        Refuse(fmt::format(R"("{}" must be a whole number from 0 to {})", key, max));
    }
    return value.get<std::int64_t>();
}

void Row::Read(std::string_view key, bool& value) {
    const Json& found = Take(key);
    if (!found.is_boolean()) Refuse(fmt::format(R"("{}" must be true or false)", key));
    value = found.get<bool>();
}

void Row::Read(std::string_view key, int& value) {
    // The limit makes the cast exact: 2147483647 is accepted and 2147483648 is refused.
    value = static_cast<int>(WholeNumber(key, Take(key), std::numeric_limits<int>::max()));
}

void Row::Read(std::string_view key, std::int64_t& value) {
    value = WholeNumber(key, Take(key), std::numeric_limits<std::int64_t>::max());
}

void Row::Read(std::string_view key, float& value) {
    const Json& found = Take(key);
    // The -1 sends anything that is not a number into the refusal below. Whole numbers are
    // welcome: 2 is read as 2.0.
    const double number = found.is_number() ? found.get<double>() : -1;
    // Checked while still a double, since converting one beyond float's range is undefined.
    if (number < 0 || number > std::numeric_limits<float>::max()) {
        Refuse(fmt::format(R"("{}" must be a number, 0 or more)", key));
    }
    value = static_cast<float>(number);
}

void Row::Read(std::string_view key, std::string& value) {
    const Json& found = Take(key);
    if (!found.is_string()) Refuse(fmt::format(R"("{}" must be a text in quotes)", key));
    value = found.get<std::string>();
}

void Row::Read(std::string_view key, std::vector<int>& values) {
    const Json& found = Take(key);
    if (!found.is_array()) Refuse(fmt::format(R"("{}" must be a list in [ ])", key));
    // The list in the file replaces what the vector held, so a default is not extended. An empty
    // list is accepted and leaves the vector empty.
    values.clear();
    for (const Json& entry : found) {
        values.push_back(static_cast<int>(WholeNumber(key, entry, std::numeric_limits<int>::max())));
    }
}

void Row::ReadObject(std::string_view key, const Reader& reader) {
    // The nested object gets a Row of its own, so its unknown keys are refused too, and its place
    // reads as the outer place followed by the key.
    Visit(Take(key), fmt::format("{}, {}", place_, key), reader);
}

void Row::ReadList(std::string_view key, const Reader& reader) {
    VisitEach(Take(key), fmt::format("{}, {}", place_, key), reader);
}

}  // namespace Korvel::EditorDataObject
