// The spoilers, and the awkward values that they put in.
#include "abuse/mutations.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/sqlite.h"

namespace Abuse {
namespace {

using Json = nlohmann::json;

// Draws random damage and applies it to byte strings, JSON texts and SQLite databases. Below and
// Any turn a throw of the dice into an index and an element, with the upper bound left out, and
// the other helpers draw through them. AwkwardText and AwkwardNumber supply the bad values for
// both JSON and SQL. SpoilJson changes a parsed tree and writes it back, while SpoilRows opens the
// database and lets SpoilTable run one statement for each change. The only source of chance is the
// dice passed in, so an added or removed draw shifts all later damage.
int Below(std::size_t count, Platform::Random& dice) {
    return dice.Next(0, static_cast<int>(count));
}

template <class T>
T Any(const std::vector<T>& values, Platform::Random& dice) {
    // An empty list has no valid index, so at throws instead of reading past the end. SpoilRows
    // relies on this once no column is left to choose.
    return values.at(Below(values.size(), dice));
}

std::int64_t AwkwardNumber(Platform::Random& dice) {
    using Long = std::numeric_limits<std::int64_t>;
    using Int = std::numeric_limits<int>;
    // Zero stands twice in the list and so comes up 2 times in 11.
    return Any<std::int64_t>({0, 0, 1, -1, 2, 999, -999, Int::max(), Int::min(), Long::max(), Long::min()}, dice);
}

// Lists the value itself and then all that is nested in it. The pointers lead into the tree and go
// stale when it changes, so SpoilJson gathers anew before each change.
void Gather(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& part : value) Gather(part, values);
}

Json AwkwardValue(const Json& old, Platform::Random& dice) {
    // A value of the right type gets furthest.
    if (dice.Next(0, 4) == 0) return Any<Json>({nullptr, true, 1e300, -0.5, "7", Json::array(), Json::object()}, dice);
    if (old.is_string()) return AwkwardText(dice);
    if (old.is_boolean()) return !old.get<bool>();
    // An array becomes 0 to 59 copies of its first element, so its parts keep a plausible shape
    // while its length does not.
    if (old.is_array() && !old.empty()) return Json(static_cast<std::size_t>(dice.Next(0, 60)), old.front());
    // Numbers end here, but so do nulls, empty arrays and empty objects.
    return AwkwardNumber(dice);
}

std::vector<std::string> Names(const Platform::Database& database, const std::string& query) {
    std::vector<std::string> names;
    for (auto rows = database.Query(query); rows.Next();) names.push_back(rows.Text(0));
    return names;
}

std::string SpoilTable(Platform::Database& database, Platform::Random& dice) {
    // Drawn by column, so that the wide tables get their share.
    const auto columns = Names(database,
                               "SELECT t.name || '.' || c.name FROM sqlite_schema t, pragma_table_info(t.name) c "
                               "WHERE t.type = 'table'");
    const std::string chosen = Any(columns, dice);
    // The first dot divides the two names: "Event.Id" gives the table "Event" and the column "Id".
    const std::string table = chosen.substr(0, chosen.find('.'));
    const std::string column = chosen.substr(table.size() + 1);
    // Picks rows by the cell's own content. The text abcd has the hex 61626364, whose last seven
    // digits start with "1", code 49; with 1 added and a divisor of 5, 50 % 5 is 0 and the row is
    // hit. The divisor 1, half of the draws, hits every row whose cell is neither empty nor NULL.
    const std::string someRows = fmt::format("WHERE (unicode(substr(hex({}), -7)) + {}) % {} = 0", column,
                                             dice.Next(0, 60), Any<int>({1, 1, 2, 5}, dice));
    // Of 20 ways, one drops the table, one drops the column, three delete rows and fifteen
    // overwrite cells.
    const int way = dice.Next(0, 20);
    std::string sql;
    if (way == 0) {
        sql = fmt::format("DROP TABLE {}", table);
    } else if (way == 1) {
        sql = fmt::format("ALTER TABLE {} DROP COLUMN {}", table, column);
    } else if (way < 5) {
        sql = fmt::format("DELETE FROM {} {}", table, someRows);
    } else {
        // Text goes in as hex, so quotes, zero bytes and broken UTF-8 reach the cell without
        // breaking the statement: "-1" becomes CAST(x'2d31' AS TEXT).
        const std::string value = way < 7   ? "NULL"
                                  : way < 9 ? fmt::format("CAST(x'{:02x}' AS TEXT)", fmt::join(AwkwardText(dice), ""))
                                            : std::to_string(AwkwardNumber(dice));
        // With OR IGNORE, a row whose new value breaks a unique or not-null rule is skipped and
        // the others still change.
        sql = fmt::format("UPDATE OR IGNORE {} SET {} = {} {}", table, column, value, someRows);
    }
    database.Execute(sql);
    return sql;
}

}  // namespace

std::string AwkwardText(Platform::Random& dice) {
    // The lone zero byte is built by count, because a plain literal would end at it and give an
    // empty text.
    static const std::vector<std::string> texts{
        "سارا",
        "علی‌رضا",
        "Sara",
        "a@b.ir",
        "09121234567",
        "۱۲۳",
        "-1",
        "",
        " ",
        "\n\n",
        "{} {0} %s %n",
        "'; DROP TABLE Event; --",
        "../../x",
        "🙂🇮🇷",
        "\xff\xfe\xd8",
        "لا (1.5) «x»",
        std::string(1, '\0'),
        std::string(3000, 'w'),
    };
    return Any(texts, dice);
}

void SpoilBytes(std::string& bytes, Platform::Random& dice) {
    if (bytes.empty()) return;
    // Headers matter most.
    const auto anyPlace = [&] {
        // Two draws in three fall anywhere, and the third falls within the first 120 bytes.
        return Below(dice.Next(0, 3) ? bytes.size() : std::min<std::size_t>(bytes.size(), 120), dice);
    };
    const auto anyByte = [&] { return static_cast<char>(dice.Next(0, 256)); };
    const auto from = bytes.begin() + anyPlace();
    // Clipped to what is left: from place 90 of 100 bytes, a draw of 3000 becomes 10.
    const auto length = std::min<std::ptrdiff_t>(bytes.end() - from, dice.Next(1, 5000));
    switch (dice.Next(0, 5)) {
        case 0:
            bytes.erase(from, bytes.end());
            break;
        case 1:
            std::fill_n(from, length, '\0');
            break;
        case 2:
            std::generate_n(from, length, anyByte);
            break;
        // Takes both 3 and 4, so single bytes are changed in two cases of five.
        default:
            for (int flips = dice.Next(1, 20); flips > 0; --flips) bytes[anyPlace()] = anyByte();
    }
}

void SpoilJson(std::string& text, Platform::Random& dice) {
    Json whole = Json::parse(text, nullptr, false);
    if (whole.is_discarded()) return;
    for (int changes = dice.Next(1, 4); changes > 0; --changes) {
        std::vector<Json*> values;
        Gather(whole, values);
        Json& value = *Any(values, dice);
        // An object with members loses one of them and is never replaced as a whole, so a root
        // object stays an object.
        if (value.is_object() && !value.empty()) {
            value.erase(std::next(value.begin(), Below(value.size(), dice)));
        } else {
            value = AwkwardValue(value, dice);
        }
    }
    // AwkwardText may have put broken UTF-8 into the tree, on which a strict dump would throw; the
    // replace handler writes a substitute character instead.
    text = whole.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string SpoilRows(const std::filesystem::path& database, Platform::Random& dice) {
    Platform::Database opened(database);
    std::string done;
    for (int changes = dice.Next(1, 5); changes > 0; --changes) {
        try {
            // Added only after the statement has run, so the report leaves out refused changes and
            // may be empty. The cut keeps a long text, at two hex digits a byte, from filling it.
            done += SpoilTable(opened, dice).substr(0, 200) + "; ";
        } catch (const std::exception&) {
            // A key takes no such change, and the last table may be gone.
        }
    }
    return done;
}

}  // namespace Abuse
