// What the accessors of the registry and of an event's world share: the connection, filters, rows and writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "online/db/cipher_column.h"
#include "platform/date_time.h"
#include "platform/sqlite.h"

namespace Korvel::SQLite {

// Columns with a value each: the row of an insert, the changes of an update, or a filter. Absent values are left out.
// The names are the program's own, and the values are always bound.
class Columns {
public:
    template <class Value>
    Columns& Add(const char* name, const Value& value) {
        names_.emplace_back(name);
        if constexpr (std::is_same_v<Value, Platform::DateTime>) {
            values_.emplace_back(value.ToBinary());
        } else if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
            values_.emplace_back(static_cast<std::int64_t>(value));
        } else {
            values_.emplace_back(value);
        }
        return *this;
    }

    template <class Value>
    Columns& Add(const char* name, const std::optional<Value>& value) {
        return value ? Add(name, *value) : *this;
    }

    template <class Value>
    Columns& AddCiphered(const char* name, const std::optional<Value>& value, const std::string& key) {
        return value ? Add(name, ConvertToCipherValue(*value, key)) : *this;
    }

private:
    friend class SQLiteControllerBase;
    std::string Condition() const;

    std::vector<std::string_view> names_;
    Platform::SqlValues values_;
};

// Starts a filter. An absent value does not narrow.
template <class Value>
Columns Where(const char* name, const Value& value) {
    return Columns().Add(name, value);
}

// Reads the columns of one row from left to right. NULL reads as 0 or the empty text.
class Row {
public:
    explicit Row(const Platform::SqlRows& rows) : rows_(rows) {}

    // Fills each field from the next column.
    template <class... Fields>
    void Read(Fields&... fields) {
        ((fields = Next<Fields>()), ...);
    }

    template <class Value>
    Value Next() {
        const int column = column_++;
        if constexpr (std::is_same_v<Value, std::string>) {
            return rows_.Text(column);
        } else if constexpr (std::is_same_v<Value, Platform::DateTime>) {
            return Platform::DateTime::FromBinary(rows_.Long(column));
        } else if constexpr (std::is_same_v<Value, std::int64_t> || std::is_same_v<Value, bool>) {
            return static_cast<Value>(rows_.Long(column));
        } else {
            return static_cast<Value>(rows_.Int(column));
        }
    }

    void Skip(int count) { column_ += count; }

    // An empty column reads as 0 or false.
    std::int64_t CipherLong(const std::string& key) { return ConvertCipherValueToInt64(Next<std::string>(), key, 0); }
    int CipherInt(const std::string& key) { return ConvertCipherValueToInt32(Next<std::string>(), key, 0); }
    bool CipherFlag(const std::string& key) { return ConvertCipherValueToBoolean(Next<std::string>(), key, false); }
    // An empty time factor reads as 1.
    float CipherFactor(const std::string& key) { return ConvertCipherValueToFloat(Next<std::string>(), key, 1); }

private:
    const Platform::SqlRows& rows_;
    int column_ = 0;
};

// Every failure, a missing file among them, reaches the caller as an exception. No statement outlives its call.
class SQLiteControllerBase {
public:
    const std::filesystem::path& DBAddress() const { return path_; }

protected:
    explicit SQLiteControllerBase(std::filesystem::path path) : path_(std::move(path)) {}
    ~SQLiteControllerBase() = default;

    // Runs the query with the filter as its WHERE clause, and makes a record of each row.
    template <class Reader>
    auto Select(std::string_view query, const Columns& filter, Reader read) const {
        std::vector<std::invoke_result_t<Reader, Row&>> records;
        const std::string sql = std::string(query) + filter.Condition();
        for (auto rows = Connection().Query(sql, filter.values_); rows.Next();) {
            Row row(rows);
            records.push_back(read(row));
        }
        return records;
    }

    void Insert(std::string_view table, const Columns& row);
    // Runs nothing when there are no changes.
    void Update(std::string_view table, const Columns& changes, const Columns& filter);

    // Opened at the first use and then kept.
    Platform::Database& Connection() const;

private:
    std::filesystem::path path_;
    mutable std::optional<Platform::Database> connection_;
};

}  // namespace Korvel::SQLite
