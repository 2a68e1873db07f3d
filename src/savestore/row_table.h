// A table of numbered rows laid over the preference store, with one key for each cell.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "kit/prefs_data_base.h"
#include "platform/date_time.h"
#include "savestore/stored_text.h"

namespace Korvel::Data {

// The values of a row's key columns, which say what the row is about.
using RowKey = std::vector<int>;

// Rows count from 1 and end before the first number that has no "Id" cell. Each is read once, into a record that then
// follows every write.
template <class Record>
class RowTable {
public:
    using RecordPtr = std::shared_ptr<Record>;
    template <class T>
    using Field = T Record::*;

    struct KeyColumn {
        const char* Name;
        int WhenMissing = -1;
    };

    struct Column {
        const char* Name;
        std::variant<Field<int>, Field<std::int64_t>, Field<bool>, Field<float>, Field<Platform::DateTime>,
                     Field<std::string>>
            Target;
    };

    struct Layout {
        const char* Name;
        std::vector<KeyColumn> Keys;
        std::vector<Column> Columns;
        // A new record that holds the values of missing cells. Null leaves the row unlisted, though it stays saved.
        std::function<RecordPtr(const RowKey&)> Make;
    };

    struct Row {
        int Number;
        RowKey Key;
        RecordPtr Value;
    };

    RowTable(Tavrin::Core::PrefsDataBase* store, Layout layout) : store_(store), layout_(std::move(layout)) {}
    RowTable(const RowTable&) = delete;
    RowTable& operator=(const RowTable&) = delete;

    std::vector<RecordPtr> All() {
        std::vector<RecordPtr> records;
        for (const Row& row : Rows()) {
            if (row.Value) records.push_back(row.Value);
        }
        return records;
    }

    // The first row with this key, or null.
    const Row* Find(const RowKey& key) {
        const auto found = std::ranges::find(Rows(), key, &Row::Key);
        return found == rows_.end() ? nullptr : &*found;
    }

    // Adds a row that has only its number and its key so far. Throws when no record can be made for the key.
    const Row& Append(const RowKey& key) {
        RecordPtr record = layout_.Make(key);
        if (!record) throw std::invalid_argument(fmt::format("There is no {} {} to save", layout_.Name, key.front()));

        const int number = static_cast<int>(Rows().size()) + 1;
        // A row that has lost its "Id" cell may have left others behind.
        DeleteRow(number);
        store_->SetCipherInt(Cell(IdColumn, number), number);
        for (std::size_t i = 0; i < key.size(); ++i) store_->SetCipherInt(Cell(layout_.Keys[i].Name, number), key[i]);
        return rows_.emplace_back(Row{number, key, std::move(record)});
    }

    // Writes the cell of the field's column, when a value is given.
    template <class T, class Owner>
    void Set(const Row& row, T Owner::*field, const std::type_identity_t<std::optional<T>>& value) {
        if (!value) return;
        if (row.Value) (*row.Value).*field = *value;
        store_->SetCipherString(Cell(ColumnOf<T>(field), row.Number), ToText(*value));
    }

    // Writes every cell from the row's record.
    void StoreAll(const Row& row) {
        for (const Column& column : layout_.Columns) {
            const auto text = std::visit([&](auto field) { return ToText((*row.Value).*field); }, column.Target);
            store_->SetCipherString(Cell(column.Name, row.Number), text);
        }
    }

    // The rows after the removed one move up with all their cells, and get new records.
    void Remove(const RowKey& key) {
        const Row* row = Find(key);
        if (!row) return;
        const int last = static_cast<int>(rows_.size());
        for (int number = row->Number; number < last; ++number) {
            for (const char* column : ValueColumnNames()) MoveCell(Cell(column, number + 1), Cell(column, number));
        }
        DeleteRow(last);
        rows_.resize(static_cast<std::size_t>(row->Number - 1));
    }

    void RemoveAll() {
        for (const Row& row : Rows()) DeleteRow(row.Number);
        rows_.clear();
    }

private:
    static constexpr const char* IdColumn = "Id";

    std::string Cell(const char* column, int number) const {
        return fmt::format("Player_{}_{}_{}", layout_.Name, column, number);
    }

    const std::deque<Row>& Rows() {
        for (int number = static_cast<int>(rows_.size()) + 1; store_->HasCipherKey(Cell(IdColumn, number)); ++number) {
            rows_.push_back(ReadRow(number));
        }
        return rows_;
    }

    Row ReadRow(int number) const {
        RowKey key;
        for (const KeyColumn& column : layout_.Keys)
            ReadCell(column.Name, number, key.emplace_back(column.WhenMissing));
        RecordPtr record = layout_.Make(key);
        if (record) {
            for (const Column& column : layout_.Columns) {
                std::visit([&](auto field) { ReadCell(column.Name, number, (*record).*field); }, column.Target);
            }
        }
        return {number, std::move(key), std::move(record)};
    }

    template <class T>
    void ReadCell(const char* column, int number, T& value) const {
        const std::string cell = Cell(column, number);
        if (store_->HasCipherKey(cell)) ReadText(store_->GetCipherString(cell), value);
    }

    template <class T>
    const char* ColumnOf(Field<T> field) const {
        for (const Column& column : layout_.Columns) {
            const auto* target = std::get_if<Field<T>>(&column.Target);
            if (target && *target == field) return column.Name;
        }
        throw std::logic_error(fmt::format("The table {} has no column for this field", layout_.Name));
    }

    // Every column but "Id".
    std::vector<const char*> ValueColumnNames() const {
        std::vector<const char*> names;
        for (const KeyColumn& column : layout_.Keys) names.push_back(column.Name);
        for (const Column& column : layout_.Columns) names.push_back(column.Name);
        return names;
    }

    void MoveCell(const std::string& from, const std::string& to) {
        if (store_->HasCipherKey(from)) {
            store_->SetCipherString(to, store_->GetCipherString(from));
        } else {
            store_->DeleteCipherKey(to);
        }
    }

    void DeleteRow(int number) {
        store_->DeleteCipherKey(Cell(IdColumn, number));
        for (const char* column : ValueColumnNames()) store_->DeleteCipherKey(Cell(column, number));
    }

    Tavrin::Core::PrefsDataBase* store_;
    Layout layout_;
    // A deque, so that a row stays where it is while others are added.
    std::deque<Row> rows_;
};

}  // namespace Korvel::Data
