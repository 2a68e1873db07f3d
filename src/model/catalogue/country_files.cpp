// The catalogue's files in a country's folder.
#include <algorithm>

#include "model/catalogue/loader.h"
#include "model/records/asset.h"
#include "model/records/bank_account.h"
#include "model/records/charity.h"
#include "model/records/country.h"
#include "model/records/education.h"
#include "model/records/job.h"

namespace Korvel::EditorDataObject {
namespace {

// Turns the rows of a country's files into records, enters them in the catalogue's tables and
// links them to records read earlier. The small helpers read the fields that several kinds of
// record share, and the Loader methods add what is particular to one kind. Links are shared
// pointers to the originals in the tables, so cities and education levels must be read before
// educations, and educations and jobs before charities. Educations keep their prerequisites as ids
// until all of them are known, while jobs and charities resolve theirs at once.
void ReadOffer(Row& row, DataObject::OfferBase& offer) {
    row.Read("Price", offer.Price);
    // Set ahead of the optional read, so that an offer without a "Level" is at level 1.
    offer.Level = 1;
    row.ReadOptional("Level", offer.Level);
    row.ReadOptional("Picture", offer.Picture);
}

void ReadQuiz(Row& row, DataObject::Education& education) {
    education.HasQuestion = true;
    row.Read("Category", education.QuestionCategory);
    row.ReadOptional("Level", education.QuestionLevel);
    row.ReadOptional("QuestionCount", education.QuestionCount);
    row.ReadOptional("CorrectAnswerCountToPass", education.CurrectAnswerCountToPass);
    // Runs after the optional reads, so it also covers counts that kept their defaults. With the
    // defaults of 20 questions and 18 correct answers, a quiz that sets just "QuestionCount" to 15
    // is refused, as 15 is below 18. The 1 demands a question even where no correct answer is
    // needed.
    if (education.QuestionCount < std::max(1, education.CurrectAnswerCountToPass)) {
        row.Refuse("too few questions for anybody to pass");
    }
}

// Reads "Type" while the concrete class is still known, because the caller gets no more than a
// pointer to the base.
template <class Business>
BusinessPtr MakeBusinessOfKind(Row& row) {
    const auto business = std::make_shared<Business>();
    row.Read("Type", business->Type);
    return business;
}

BusinessPtr MakeBusiness(Row& row) {
    switch (row.Get<BusinessType>("Kind")) {
        case BusinessType::Store:
            return MakeBusinessOfKind<DataObject::StoreBusiness>(row);
        case BusinessType::Workshop:
            return MakeBusinessOfKind<DataObject::WorkshopBusiness>(row);
        case BusinessType::Factory:
            return MakeBusinessOfKind<DataObject::FactoryBusiness>(row);
        default:
            return MakeBusinessOfKind<DataObject::CompanyBusiness>(row);
    }
}

// The reference stays valid after the local pointer is gone, because the table shares ownership of
// the record. Callers use it to read the fields of their own kind.
template <class Asset>
Asset& ReadAsset(Row& row, const CountryPtr& country, Table<Asset>& table) {
    const auto asset = std::make_shared<Asset>();
    asset->Id = Enter(row, table, asset);
    asset->Country = country;
    ReadOffer(row, *asset);
    return *asset;
}

void ReadVehicle(Row& row, DataObject::VehicleBase& vehicle) {
    row.Read("Brand", vehicle.BrandType);
    row.Read("Name", vehicle.Name);
}

}  // namespace

// The country is not kept; the parameter is there so that the method fits CountryRowReader like
// the other readers.
void Loader::ReadCity(Row& row, const CountryPtr& /*country*/) {
    const auto city = std::make_shared<DataObject::City>();
    city->CityId = Enter(row, tables_.Cities, city);
    row.Read("Name", city->Name);
    row.ReadOptional("State", city->State);
    row.ReadOptional("University", city->University);
}

// Prerequisites may name educations further down or in another country's file, so they are stored
// as ids here and turned into links by LinkRequirements.
void Loader::ReadEducation(Row& row, const CountryPtr& country) {
    const auto education = std::make_shared<DataObject::Education>();
    education->EducationId = Enter(row, tables_.Educations, education);
    education->Country = country;
    ReadOffer(row, *education);
    education->EducationLevel = ReadLink(row, "EducationLevelId", tables_.EducationLevels, "education level");
    education->City = ReadLink(row, "CityId", tables_.Cities, "city");
    row.Read("Field", education->Field);
    row.Read("Institution", education->Institution);
    // These defaults must precede the quiz, which may override either of them and is then checked
    // as a whole.
    education->QuestionCount = 20;
    education->CurrectAnswerCountToPass = 18;
    if (row.Has("Quiz")) row.ReadObject("Quiz", [&](Row& quiz) { ReadQuiz(quiz, *education); });
    // Stored even when the row names no ids, since RefuseCycles looks up each education with at(),
    // which throws when the entry is absent.
    prerequisites_[education->EducationId] = ReadRequirement(row);
}

// Reads what employees and businesses have in common. It can resolve the educations straight away
// because Load reads both kinds of job after all educations.
void Loader::ReadJob(Row& row, const CountryPtr& country, DataObject::JobBase& job) const {
    job.Country = country->Type;
    ReadOffer(row, job);
    row.Read("RawIncome", job.RawIncome);
    job.City = ReadLink(row, "CityId", tables_.Cities, "city");
    job.Educations = Resolve(ReadRequirement(row));
}

void Loader::ReadEmployee(Row& row, const CountryPtr& country) {
    const auto employee = std::make_shared<DataObject::Employee>();
    employee->Id = Enter(row, tables_.Employees, employee);
    ReadJob(row, country, *employee);
    row.Read("Type", employee->EmployeeType);
    row.Read("LocationType", employee->LocationType);
    row.Read("Category", employee->Category);
}

// The object is made first because "Kind" decides its class. Businesses have a table of their own,
// so an id that an employee already has must be looked for separately, which works because
// employees are read earlier.
void Loader::ReadBusiness(Row& row, const CountryPtr& country) {
    const auto business = MakeBusiness(row);
    business->Id = Enter(row, tables_.Businesses, business);
    // Charities and notifications name a job by its id alone.
    if (tables_.Employees.Find(business->Id)) row.Refuse("duplicate id: an employee has it");
    ReadJob(row, country, *business);
    row.Read("CitySide", business->CitySide);
    row.Read("MinEstateArea", business->MinEstateArea);
}

void Loader::ReadEstate(Row& row, const CountryPtr& country) {
    auto& estate = ReadAsset(row, country, tables_.Estates);
    row.Read("Type", estate.Type);
    estate.City = ReadLink(row, "CityId", tables_.Cities, "city");
    row.Read("CitySide", estate.CitySide);
    row.Read("Area", estate.Area);
    row.ReadOptional("Name", estate.Name);
    row.ReadOptional("Description", estate.Description);
    row.ReadOptional("IsResidential", estate.IsResidential);
    row.ReadOptional("KorvelSafeCapacity", estate.KorvelSafeCapacity);
    row.ReadOptional("IsBirthCertificateCardRequired", estate.IsBirthCertificateCardRequired);
    row.ReadOptional("IsNationalCardRequired", estate.IsNationalCardRequired);
    // The checks come last because they look at fields read above. An estate that is not
    // residential may leave its capacity at 0, but a residence may not.
    if (estate.FullName().empty()) row.Refuse(R"(a guest house or hotel needs a "Name")");
    if (estate.IsResidential && estate.KorvelSafeCapacity == 0)
        row.Refuse(R"(a residence needs a "KorvelSafeCapacity")");
}

void Loader::ReadPersonalItem(Row& row, const CountryPtr& country) {
    auto& item = ReadAsset(row, country, tables_.PlayerPersonalItems);
    row.Read("Type", item.Type);
    row.Read("Brand", item.Brand);
    row.Read("Title", item.Title);
}

void Loader::ReadMotorcycle(Row& row, const CountryPtr& country) {
    ReadVehicle(row, ReadAsset(row, country, tables_.Motorcycles));
}

void Loader::ReadCar(Row& row, const CountryPtr& country) {
    ReadVehicle(row, ReadAsset(row, country, tables_.Cars));
}

// Banks have no table: the picture goes into the country's original record, which is shared by the
// records linked to that country.
void Loader::ReadBank(Row& row, const CountryPtr& country) {
    BankType bank{};
    row.Read("Bank", bank);
    // Must come before the read below, where the square brackets insert an entry for the bank.
    if (country->BankPictures.contains(bank)) row.Refuse(R"(duplicate "Bank")");
    row.Read("Picture", country->BankPictures[bank]);
}

void Loader::ReadBankAccount(Row& row, const CountryPtr& country) {
    const auto account = std::make_shared<DataObject::BankAccount>();
    account->BankAccountId = Enter(row, tables_.BankAccounts, account);
    account->Country = country;
    ReadOffer(row, *account);
    row.Read("Bank", account->Bank);
    row.Read("Account", account->Account);
    row.Read("KorvelSafeCapacity", account->KorvelSafeCapacity);
}

void Loader::ReadCharity(Row& row, const CountryPtr& country) {
    const auto charity = std::make_shared<DataObject::Charity>();
    charity->Id = Enter(row, tables_.Charities, charity);
    charity->Country = country->Type;
    row.Read("Name", charity->Name);
    row.Read("Type", charity->Type);
    row.Read("PaperKorvelCount", charity->PaperKorvelCount);
    row.Read("OperationPeriod", charity->OperationPeriod);
    row.Read("GoodGradeCount", charity->GoodGradeCount);
    row.ReadOptional("Description", charity->Description);
    row.ReadOptional("Website", charity->Website);
    row.ReadOptional("Picture", charity->Icon);

    charity->Educations = Resolve(ReadRequirement(row));
    for (const auto& education : charity->Educations) {
        // Comparing pointers is enough, as both sides point to the original in the country table
        // and not to a copy.
        if (education->Country != country) {
            RefuseUnknownId(row.Place(), "EducationIds", education->EducationId, "education of this country");
        }
    }

    std::vector<int> jobIds;
    row.ReadOptional("AccountantJobIds", jobIds);
    // Keeps the order of the ids in the row. An id can be looked up among employees first and then
    // businesses without ambiguity, because ReadBusiness refuses an id that both would have.
    for (const int id : jobIds) {
        JobPtr job = tables_.Employees.Find(id);
        if (!job) job = tables_.Businesses.Find(id);
        if (!job) RefuseUnknownId(row.Place(), "AccountantJobIds", id, "job");
        charity->AccountantJobs.push_back(job);
    }
}

}  // namespace Korvel::EditorDataObject
