// How each kind of catalogue record is selected from a world database and read from its row.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "model/records/pointers.h"
#include "online/db/sqlite_controller_base.h"

namespace Korvel::SQLite {

// The columns of one table, with the names that other tables add to them.
class Selection {
public:
    Selection(std::string table, std::initializer_list<const char*> columns);

    // Adds the id and Name of the row of `table` that the column <table>Id of `owner` points at. The owner is the
    // selected table unless another is named. An item without such a row is left out.
    Selection& Named(const std::string& table, const std::string& owner = "");
    // The same, but an item without such a row stays, with an empty name.
    Selection& MaybeNamed(const std::string& table);
    // Joins as Named does, and adds no column.
    Selection& Through(const std::string& table);
    Selection& With(const std::string& column);

    std::string Query() const;
    // The query for the items that the column `idColumn` of another table lists, in that table's order.
    std::string QueryFrom(const std::string& table, const std::string& idColumn) const;

private:
    Selection& Join(const char* kind, const std::string& table, const std::string& owner);

    std::string table_;
    std::string columns_;
    std::string joins_;
};

// What the records of a world have that is not in their rows.
struct WorldContext {
    CountryPtr EventCountry;
    // By table and id.
    std::map<std::pair<std::string, int>, std::string> Pictures;
};

template <class Pointer>
struct WorldTable {
    Selection Rows;
    Pointer (*Read)(Row& row, const WorldContext& world);
};

namespace WorldTables {

WorldTable<CityPtr> Cities();
WorldTable<EducationPtr> Educations();
// A job that the player holds is listed even when its place, category or type has no name.
WorldTable<EmployeePtr> Employees(bool areNamesRequired);
WorldTable<BusinessPtr> Businesses();
WorldTable<EstatePtr> Estates();
WorldTable<CarPtr> Cars();
WorldTable<MotorcyclePtr> Motorcycles();
WorldTable<PersonalItemPtr> PersonalItems();
WorldTable<BankAccountPtr> BankAccounts();
WorldTable<CharityPtr> Charities();

}  // namespace WorldTables
}  // namespace Korvel::SQLite
