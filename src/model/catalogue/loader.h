// Reads a catalogue folder into linked records, refusing whatever the game could not rely on.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/catalogue/content.h"
#include "model/catalogue/row.h"
#include "model/records/data_object.h"
#include "model/records/pointers.h"

namespace Korvel::EditorDataObject {

class Loader {
public:
    Loader(std::filesystem::path folder, CatalogueValues& values, CatalogueTables& tables)
        : folder_(std::move(folder)), values_(values), tables_(tables) {}

    // Throws CatalogueError.
    void Load();

private:
    // Degrees that a row needs but that may not have been read yet.
    struct Requirement {
        std::string Place;
        std::vector<int> EducationIds;
    };

    using CountryRowReader = void (Loader::*)(Row&, const CountryPtr&);

    // loader.cpp
    void ReadSharedObject(const std::string& file, void (Loader::*reader)(Row&));
    void ReadSharedList(const std::string& file, void (Loader::*reader)(Row&));
    void ReadCountryLists(const std::string& file, CountryRowReader reader);
    void RefuseUnreadFiles() const;
    static Requirement ReadRequirement(Row& row);
    std::vector<EducationPtr> Resolve(const Requirement& requirement) const;
    void LinkRequirements();
    void RefuseCycles(int educationId, std::vector<int>& chain, std::set<int>& sound) const;

    // shared_files.cpp
    void ReadTuning(Row& row);
    void ReadPictures(Row& row);
    void ReadCountry(Row& row);
    void ReadEducationLevel(Row& row);
    void ReadAchievement(Row& row);
    void ReadGoal(Row& row, const DataObject::Achievement& achievement);

    // country_files.cpp
    void ReadCity(Row& row, const CountryPtr& country);
    void ReadEducation(Row& row, const CountryPtr& country);
    void ReadJob(Row& row, const CountryPtr& country, DataObject::JobBase& job) const;
    void ReadEmployee(Row& row, const CountryPtr& country);
    void ReadBusiness(Row& row, const CountryPtr& country);
    void ReadEstate(Row& row, const CountryPtr& country);
    void ReadPersonalItem(Row& row, const CountryPtr& country);
    void ReadMotorcycle(Row& row, const CountryPtr& country);
    void ReadCar(Row& row, const CountryPtr& country);
    void ReadBank(Row& row, const CountryPtr& country);
    void ReadBankAccount(Row& row, const CountryPtr& country);
    void ReadCharity(Row& row, const CountryPtr& country);

    std::filesystem::path folder_;
    CatalogueValues& values_;
    CatalogueTables& tables_;
    std::set<std::string> filesRead_;
    // By the id of the education, and of the country.
    std::map<int, Requirement> prerequisites_;
    std::map<int, Requirement> visaRequirements_;
};

// Enters the record in its table under the row's id, which it returns.
template <class Record>
int Enter(Row& row, Table<Record>& table, const std::shared_ptr<Record>& record) {
    const int id = row.Get<int>("Id");
    if (id < 1) row.Refuse("ids start at 1");
    if (!table.Add(id, record)) row.Refuse("duplicate id");
    return id;
}

[[noreturn]] void RefuseUnknownId(std::string_view place, std::string_view key, int id, std::string_view kind);

// The record whose id the row gives under the key.
template <class Record>
std::shared_ptr<Record> ReadLink(Row& row, std::string_view key, const Table<Record>& table, std::string_view kind) {
    const int id = row.Get<int>(key);
    auto record = table.Find(id);
    if (!record) RefuseUnknownId(row.Place(), key, id, kind);
    return record;
}

}  // namespace Korvel::EditorDataObject
