// The order in which a catalogue's files are read, and the links between their rows.
#include "model/catalogue/loader.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "model/records/country.h"
#include "model/records/education.h"
#include "platform/files.h"

namespace Korvel::EditorDataObject {
namespace {

// Reads a catalogue folder in a fixed order, shared files and country files alike, and links the
// rows into one web of records. The read helpers note each file they open and pass its rows to a
// reader method, which fills the tables. Requirements among educations and countries are first
// gathered as ids, then checked for cycles and linked once all educations are in. At the end, the
// noted files are compared with those in the folder.
constexpr int HomeCountryId = 1;

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF.
std::string FolderOf(const DataObject::Country& country) {
    std::string name = EnumHelper::GetEnumName(country.Type);
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

}  // namespace

void RefuseUnknownId(std::string_view place, std::string_view key, int id, std::string_view kind) {
    Refuse(place, fmt::format(R"("{}" names {}, which is no {})", key, id, kind));
}

// Each file may refer to those read before it.
void Loader::Load() {
    ReadSharedObject("tuning.json", &Loader::ReadTuning);
    ReadSharedObject("pictures.json", &Loader::ReadPictures);
    ReadSharedList("countries.json", &Loader::ReadCountry);

    // Saved games and several rules know the home country by one of these three marks.
    const auto home = tables_.Countries.Find(HomeCountryId);
    if (!home || home->Type != CountryType::Iran) Refuse("countries.json", "the home country must be Iran, with id 1");
    if (values_.Player.DefaultPlayerCountryId != HomeCountryId) {
        Refuse("tuning.json, Player", R"("DefaultPlayerCountryId" must be 1, the home country)");
    }

    ReadSharedList("education_levels.json", &Loader::ReadEducationLevel);
    ReadCountryLists("cities.json", &Loader::ReadCity);
    ReadCountryLists("educations.json", &Loader::ReadEducation);
    // Waits for the educations of all countries, since a requirement may name one from a country
    // further down the list.
    LinkRequirements();
    ReadCountryLists("employees.json", &Loader::ReadEmployee);
    ReadCountryLists("businesses.json", &Loader::ReadBusiness);
    ReadCountryLists("estates.json", &Loader::ReadEstate);
    ReadCountryLists("personal_items.json", &Loader::ReadPersonalItem);
    ReadCountryLists("motorcycles.json", &Loader::ReadMotorcycle);
    ReadCountryLists("cars.json", &Loader::ReadCar);
    ReadCountryLists("banks.json", &Loader::ReadBank);
    ReadCountryLists("bank_accounts.json", &Loader::ReadBankAccount);
    ReadCountryLists("charities.json", &Loader::ReadCharity);
    ReadSharedList("achievements.json", &Loader::ReadAchievement);
    // Has to stay last, because a file not yet read would count as unknown.
    RefuseUnreadFiles();
}

void Loader::ReadSharedObject(const std::string& file, void (Loader::*reader)(Row&)) {
    filesRead_.insert(file);
    Row::ReadObjectFile(folder_, file, [&](Row& row) { (this->*reader)(row); });
}

void Loader::ReadSharedList(const std::string& file, void (Loader::*reader)(Row&)) {
    filesRead_.insert(file);
    Row::ReadListFile(folder_, file, [&](Row& row) { (this->*reader)(row); });
}

// Goes through all countries for one kind of file before Load turns to the next kind, so a row can
// refer to earlier kinds from any country.
void Loader::ReadCountryLists(const std::string& file, CountryRowReader reader) {
    for (const auto& country : tables_.Countries.Rows()) {
        const std::string path = FolderOf(*country) + "/" + file;
        if (!Platform::FileExists(folder_ / path)) continue;
        filesRead_.insert(path);
        Row::ReadListFile(folder_, path, [&](Row& row) { (this->*reader)(row, country); });
    }
}

// A country's files are optional, so a misspelt name would otherwise drop its rows without a word.
void Loader::RefuseUnreadFiles() const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
        if (entry.path().extension() != ".json") continue;
        // Gives the path forward slashes, so that it matches the form "folder/file" noted in
        // filesRead_ on every platform.
        const std::string file = entry.path().lexically_relative(folder_).generic_string();
        if (!filesRead_.contains(file)) Refuse(file, "unknown file, or a folder that is no listed country's");
    }
}

Loader::Requirement Loader::ReadRequirement(Row& row) {
    // Keeps the place of the row, so that a refusal after the file was read can still name it.
    Requirement requirement{row.Place()};
    row.ReadOptional("EducationIds", requirement.EducationIds);
    return requirement;
}

// Refuses unknown ids, then collects in table order, so a repeated id gives one link. The links
// are the originals, not copies.
std::vector<EducationPtr> Loader::Resolve(const Requirement& requirement) const {
    const auto& ids = requirement.EducationIds;
    for (const int id : ids) {
        if (!tables_.Educations.Find(id)) RefuseUnknownId(requirement.Place, "EducationIds", id, "education");
    }
    std::vector<EducationPtr> educations;
    for (const auto& education : tables_.Educations.Rows()) {
        if (std::ranges::count(ids, education->EducationId) > 0) educations.push_back(education);
    }
    return educations;
}

// Cycles are looked for among the ids first: records that were linked in one would never be freed.
void Loader::LinkRequirements() {
    std::vector<int> chain;
    std::set<int> sound;
    for (const auto& education : tables_.Educations.Rows()) RefuseCycles(education->EducationId, chain, sound);

    for (const auto& [id, needed] : prerequisites_)
        tables_.Educations.Find(id)->PrerequisiteEducations = Resolve(needed);
    for (const auto& [id, needed] : visaRequirements_)
        tables_.Countries.Find(id)->PreRequestEducations = Resolve(needed);
}

// A degree needs its own prerequisites, and also the degrees for the visa of the country where it is taught.
void Loader::RefuseCycles(int educationId, std::vector<int>& chain, std::set<int>& sound) const {
    const auto education = tables_.Educations.Find(educationId);
    // An unknown id is passed over here and refused later by Resolve. An education already found
    // sound is not walked again, which saves work where many degrees share prerequisites.
    if (!education || sound.contains(educationId)) return;

    chain.push_back(educationId);
    for (const auto* needed : {&prerequisites_.at(educationId), &visaRequirements_.at(education->Country->Id)}) {
        for (const int id : needed->EducationIds) {
            // The chain holds the educations from the starting one down to the current one. If it
            // is 3, 5, 8 and 8 needs 5, the search stops at 5 and the message reads "education 5
            // needs 8 needs 5", leaving out 3, which merely leads to the cycle.
            if (const auto start = std::ranges::find(chain, id); start != chain.end()) {
                Refuse(needed->Place, fmt::format("prerequisite cycle: education {} needs {}",
                                                  fmt::join(start, chain.end(), " needs "), id));
            }
            RefuseCycles(id, chain, sound);
        }
    }
    // Restores the chain for the caller. The education counts as sound only now, when everything
    // it needs has been followed to the end.
    chain.pop_back();
    sound.insert(educationId);
}

}  // namespace Korvel::EditorDataObject
