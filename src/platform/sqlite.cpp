// Wraps SQLite's C interface.
#include "platform/sqlite.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

namespace Platform {
namespace {

// Runs SQL on SQLite connections and turns errors into exceptions, except those of a rollback. A
// `Database` owns the connection; its `Query` prepares a statement and binds the values before any
// row is read, and `Execute` steps such a statement to its end. `SqlRows` moves forward with
// `Next`, which must return true before a column is read. A `Transaction` brackets statements on
// one database, which must outlive it.
[[noreturn]] void Fail(sqlite3* connection) {
    const auto message = fmt::format("{}: {}", sqlite3_db_filename(connection, "main"), sqlite3_errmsg(connection));
    const int code = sqlite3_errcode(connection);
    if (code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_NOMEM) throw SqlSystemError(message);
    throw SqlError(message);
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLite takes its own copy of the text, since the caller's values may be gone by the time
        // the rows are read.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

}  // namespace

SqlRows::SqlRows(sqlite3* connection, std::string_view sql, const SqlValues& values)
    : statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        Fail(connection);
    }
    statement_.reset(statement);
    // Text with no statement in it, such as a lone comment, prepares without an error but yields
    // null.
    if (!statement || std::cmp_not_equal(sqlite3_bind_parameter_count(statement), values.size())) {
        throw SqlError(fmt::format("{} values do not fit the statement \"{}\"", values.size(), sql));
    }
    int index = 0;
    for (const SqlValue& value : values) {
        // Parameters count from 1, unlike columns.
        if (Bind(statement, ++index, value) != SQLITE_OK) Fail(connection);
    }
}

bool SqlRows::Next() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(sqlite3_db_handle(statement_.get()));
    return result == SQLITE_ROW;
}

bool SqlRows::IsNull(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

std::int64_t SqlRows::Long(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

int SqlRows::Int(int column) const {
    using Limits = std::numeric_limits<int>;
    // 3,000,000,000 reads as 2,147,483,647 instead of wrapping to a negative number.
    return static_cast<int>(std::clamp<std::int64_t>(Long(column), Limits::min(), Limits::max()));
}

double SqlRows::Real(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string SqlRows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    // The byte count is asked for after the text, because fetching the text may convert the value
    // and change its length. Using it also keeps zero bytes inside the text.
    return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& path, Mode mode) : connection_(nullptr, sqlite3_close_v2) {
    int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (mode == Mode::Create) flags |= SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    // An absolute path cannot be taken for a URI or for one of SQLite's special names.
    const int result = sqlite3_open_v2(std::filesystem::absolute(path).c_str(), &connection, flags, nullptr);
    // SQLite usually hands back a connection even when opening fails, and that one has to be
    // closed too, so it is owned before the result is looked at.
    connection_.reset(connection);
    if (result != SQLITE_OK) throw SqlError(fmt::format("{}: {}", path.string(), sqlite3_errstr(result)));
}

SqlRows Database::Query(std::string_view sql, const SqlValues& values) const {
    return {connection_.get(), sql, values};
}

int Database::Execute(std::string_view sql, const SqlValues& values) {
    for (SqlRows rows = Query(sql, values); rows.Next();) {
    }
    return sqlite3_changes(connection_.get());
}

void Database::ExecuteScript(const std::string& sql) {
    if (sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(connection_.get());
}

std::int64_t Database::LastInsertId() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

Transaction::Transaction(Database& database) : database_(database) {
    // The write lock is taken here, so a competing writer shows up now and not halfway through. If
    // this throws, the destructor does not run and no rollback is sent.
    database_.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // This fails only where SQLite has rolled back already.
    if (!isCommitted_) sqlite3_exec(database_.connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    database_.Execute("COMMIT");
    // Set only after COMMIT has worked: if that throws, the destructor still rolls back.
    isCommitted_ = true;
}

}  // namespace Platform
