// The keys of every record that travels, and one reader and one writer for them all.
#include "online/web/wire.h"

#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/records/server.h"
#include "online/web/json_records.h"
#include "platform/cipher.h"

namespace Korvel::Server {
namespace {

using Json = nlohmann::json;
// Keeps the order of its keys, but is too slow and too recursive to be given a stranger's text.
using OrderedJson = nlohmann::ordered_json;

// The envelope copies the character at one place of the Base64 text to another.
constexpr std::size_t CopiedPosition = 7;
// Both places count from 0 in the text before the insertion. In "abcdefghij" the character at 7 is
// h, and the result is "abhcdefghij".
constexpr std::size_t InsertPosition = 2;

// The member's C++ name becomes the JSON key, letter for letter. Renaming a field in a record
// therefore changes what is sent and what is understood.
#define KORVEL_VISIT(field) visit(#field, record.field);
// Declares VisitFields(record, visit), which calls visit(key, field) for each field in the order of writing.
#define KORVEL_KEYS(Type, ...)                                               \
    template <class Record, class Visit>                                     \
    requires std::same_as<std::remove_const_t<Record>, Type>                 \
    void VisitFields(Record& record, Visit visit) {                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KORVEL_VISIT, __VA_ARGS__)) \
    }

// Each record type needs its own entry, also one that occurs only inside another, as Event does in
// ServerLoading. The keys are case-sensitive: one request has playerId, the other EventPlayerId. A
// field left out here is neither written nor read.
KORVEL_KEYS(DataObject::ServerPayloadData, data)
KORVEL_KEYS(DataObject::GetTopPlayerByTypeData, topPlayerType, playerId, name, avatarId, totalAssetsPrice,
            goodGradeCount, phoneNumber, email, recordCount, platformType, bundleVersion, marketType, utcTime)
KORVEL_KEYS(DataObject::GetEventTopPlayerByTypeData, EventId, TopPlayerType, EventPlayerId, Name, AvatarId,
            TotalAssetsPrice, GoodGradeCount, PhoneNumber, Email, RecordCount, utcTime)
KORVEL_KEYS(JSONDataObject::Version, versionID, isEnable, name, version, platform, isForce, description)
KORVEL_KEYS(JSONDataObject::Event, eventID, name, description, helpText, startDate, endDate, isEnable)
KORVEL_KEYS(JSONDataObject::ServerLoading, version, serverTime, events)
KORVEL_KEYS(JSONDataObject::UTCDateTime, year, mon, mday, hours, minutes, seconds)
KORVEL_KEYS(JSONDataObject::TopPlayerItem, playerID, name, avatarID, rank, tempOrderNumber, totalAssetsPrice,
            goodGradeCount)
KORVEL_KEYS(JSONDataObject::TopPlayer, status, playerID, order, utcDateTime, players)
KORVEL_KEYS(JSONDataObject::ServerError, code, fields)
KORVEL_KEYS(JSONDataObject::EventPlayerWinner, Id, eventID, playerID, name, korvel)
KORVEL_KEYS(JSONDataObject::EventPlayerWinnerResult, Status, players)

template <class Value>
constexpr bool IsList = false;
// Without this a vector would fall through to the record branch of Write and Read, for which it
// has no VisitFields.
template <class Item>
constexpr bool IsList<std::vector<Item>> = true;

// Picks the form by type at compile time and calls itself for list items and fields, so one call
// writes a whole tree of records.
template <class Value>
OrderedJson Write(const Value& value) {
    if constexpr (std::is_enum_v<Value>) {
        return static_cast<int>(value);
    } else if constexpr (std::integral<Value> || std::same_as<Value, std::string>) {
        // A bool is integral as well and comes out as true or false, not as 1 or 0.
        return value;
    } else if constexpr (IsList<Value>) {
        // Starting from an explicit array makes an empty list come out as [] and not as null.
        OrderedJson list = OrderedJson::array();
        for (const auto& item : value) list.push_back(Write(item));
        return list;
    } else {
        OrderedJson object = OrderedJson::object();
        VisitFields(value, [&](const char* key, const auto& field) { object[key] = Write(field); });
        return object;
    }
}

template <class Integer>
bool Fits(const Json& json) {
    // The parser stores numbers without a minus sign as unsigned. They must be tested first,
    // because is_number_integer accepts them too and a value above the signed 64-bit range would
    // wrap. For a 32-bit int, 3000000000 fails and -1 passes; 5.0 fails for every type, being
    // stored as a float.
    if (json.is_number_unsigned()) return std::in_range<Integer>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
}

// The recursion follows the record types and not the text, so whatever is nested under an unknown
// key is not walked.
template <class Value>
void Read(const Json& json, const char* name, Value& value) {
    const auto expect = [name](bool isRight, const char* kind) {
        if (!isRight) throw std::runtime_error(fmt::format("{} is not {}", name, kind));
    };
    // Must come before the integral branch, which would otherwise take a bool and demand a number.
    if constexpr (std::same_as<Value, bool>) {
        expect(json.is_boolean(), "true or false");
        value = json.get<bool>();
    } else if constexpr (std::integral<Value> || std::is_enum_v<Value>) {
        using Integer = std::conditional_t<std::is_enum_v<Value>, int, Value>;
        // The check has to precede the get, which would convert a number that is too large without
        // complaint. An enum is checked as an int.
        expect(Fits<Integer>(json), "a whole number in range");
        value = static_cast<Value>(json.get<Integer>());
    } else if constexpr (std::same_as<Value, std::string>) {
        expect(json.is_string(), "a text");
        value = json.get<std::string>();
    } else if constexpr (IsList<Value>) {
        expect(json.is_array(), "a list");
        // Items are reported under the name of their list. A null item is an error here, unlike a
        // null field below.
        for (const Json& item : json) Read(item, name, value.emplace_back());
    } else {
        expect(json.is_object(), "a JSON object");
        VisitFields(value, [&](const char* key, auto& field) {
            const auto found = json.find(key);
            if (found != json.end() && !found->is_null()) Read(*found, key, field);
        });
    }
}

// The parser's message may be shown to the player, so it leaves out the text at fault.
Json Parse(std::string_view text) {
    // The false turns exceptions off, so bad text comes back as a discarded value.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw std::runtime_error("JSON parse error");
    return json;
}

std::string Scramble(std::string text) {
    // A text shorter than 8 characters gives its last one: "QUJD" becomes "QUDJD". An empty text
    // has none to copy and becomes "=".
    const char copy = text.empty() ? '=' : text[std::min(CopiedPosition, text.size() - 1)];
    return text.insert(std::min(InsertPosition, text.size()), 1, copy);
}

}  // namespace

template <class Record>
std::string ToJson(const Record& record) {
    // Writes compact JSON on one line. Bytes that are not valid UTF-8, in a player's name for
    // instance, are replaced; the default handler would throw.
    return Write(record).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

template <class Record>
Record FromJson(std::string_view text) {
    // The record starts with its default values, and Read touches only the fields it finds.
    Record record;
    Read(Parse(text), "the text", record);
    return record;
}

std::string GetServerPayloadDataBase64(std::string_view json) {
    return ToJson(DataObject::ServerPayloadData{Scramble(Platform::Base64Encode(json))});
}

std::string OpenServerPayload(std::string_view body) {
    const std::string scrambled = FromJson<DataObject::ServerPayloadData>(body).data;
    std::string text = scrambled;
    // Undoes the insertion, so "QUDJD" becomes "QUJD" again.
    if (text.size() > InsertPosition) text.erase(InsertPosition, 1);
    const auto json = Platform::Base64Decode(text);
    // Scrambling the restored text again shows whether the extra character was the right one:
    // "QUXJD" also restores to "QUJD", but that scrambles to "QUDJD" and is refused.
    if (!json || Scramble(text) != scrambled) throw std::runtime_error("data is not an envelope of the game");
    return *json;
}

// The templates are defined in this file only, so other files can link just the types instantiated
// here. Add a line for each new request or reply.
#define KORVEL_TRAVELS(Record)                  \
    template std::string ToJson(const Record&); \
    template Record FromJson(std::string_view);

KORVEL_TRAVELS(DataObject::GetTopPlayerByTypeData)
KORVEL_TRAVELS(DataObject::GetEventTopPlayerByTypeData)
KORVEL_TRAVELS(JSONDataObject::ServerLoading)
KORVEL_TRAVELS(JSONDataObject::TopPlayer)
KORVEL_TRAVELS(JSONDataObject::ServerError)
KORVEL_TRAVELS(JSONDataObject::EventPlayerWinnerResult)

}  // namespace Korvel::Server
