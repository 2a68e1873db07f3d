// SQLite connections, statements and transactions that clean up after themselves. Values are always bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

// Thrown by everything here. The message names the file.
class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The disk or the memory failed, which says nothing against the file.
class SqlSystemError final : public SqlError {
public:
    using SqlError::SqlError;
};

// The values of a statement's "?" marks, in order.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
using SqlValues = std::vector<SqlValue>;

// The rows of a query. Columns count from 0, and NULL reads as 0 or the empty text.
class SqlRows {
public:
    // Moves to the next row, the first at the first call. False when there is none.
    bool Next();

    bool IsNull(int column) const;
    std::int64_t Long(int column) const;
    // Saturates at the limits of an int.
    int Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;
    SqlRows(sqlite3* connection, std::string_view sql, const SqlValues& values);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

class Database {
public:
    // Only Create makes a missing file.
    enum class Mode { ReadOnly, ReadWrite, Create };

    // The path is a plain one, never a URI.
    explicit Database(const std::filesystem::path& path, Mode mode = Mode::ReadWrite);

    // The rows stay usable even if they outlive this object.
    [[nodiscard]] SqlRows Query(std::string_view sql, const SqlValues& values = {}) const;
    // Runs one statement and returns how many rows it changed.
    int Execute(std::string_view sql, const SqlValues& values = {});
    // Runs several statements that take no values, such as a schema.
    void ExecuteScript(const std::string& sql);
    std::int64_t LastInsertId() const;

private:
    friend class Transaction;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

// Rolls back unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& database_;
    bool isCommitted_ = false;
};

}  // namespace Platform
