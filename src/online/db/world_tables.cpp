// Each selection stands beside the reader that takes its columns in the same order.
#include "online/db/world_tables.h"

#include <fmt/format.h>

#include <memory>

#include "model/records/asset.h"
#include "model/records/bank_account.h"
#include "model/records/charity.h"
#include "model/records/country.h"
#include "model/records/education.h"
#include "model/records/job.h"

namespace Korvel::SQLite {
namespace {

// SQLite takes this for an inner join that it may not reorder, so items come in the order of their own table.
constexpr char InnerJoin[] = "CROSS JOIN";

// Every reader below makes its record here, so all catalogue records get the same constructor
// argument.
template <class Record>
std::shared_ptr<Record> NewInEvent() {
    return std::make_shared<Record>(true);
}

// Takes exactly two columns, id and then name, so a selection must have its City pair wherever the
// reader calls this. The country is not in the row; it comes from the context and is the same for
// each city.
CityPtr ReadCity(Row& row, const WorldContext& world) {
    auto city = NewInEvent<DataObject::City>();
    row.Read(city->CityId, city->Name);
    city->Country = world.EventCountry;
    return city;
}

// A record without a picture of its own keeps the general one of its kind.
void FindPicture(std::string& picture, const WorldContext& world, const char* table, int id) {
    // The key needs the table as well as the id, because a Car 3 and an Estate 3 can both exist.
    if (const auto found = world.Pictures.find({table, id}); found != world.Pictures.end()) picture = found->second;
}

// Takes the eight columns that JobRows selects: six of the job's own and the two of its city. The
// row is then at the first column that the kind of job adds. The picture comes last because its
// key needs the id just read.
void ReadJob(Row& row, const WorldContext& world, const char* table, DataObject::JobBase& job) {
    row.Read(job.Id, job.EventName, job.Level, job.RawIncome, job.MinIncomePeriod, job.Price);
    job.City = ReadCity(row, world);
    FindPicture(job.Picture, world, table, job.Id);
}

// The City pair is already the seventh and eighth column here, so whatever a caller adds lands
// after it and must be read after ReadJob.
Selection JobRows(const char* table) {
    return Selection(table, {"Id", "Name", "Level", "RawIncome", "MinIncomePeriod", "Price"}).Named("City");
}

// The table name only serves to find the picture, so it must be the one that VehicleRows was given
// for the same kind.
template <class Vehicle>
std::shared_ptr<Vehicle> ReadVehicle(Row& row, const WorldContext& world, const char* table) {
    auto vehicle = NewInEvent<Vehicle>();
    row.Read(vehicle->Id, vehicle->Level, vehicle->Price, vehicle->Name, vehicle->EventBrandTypeId,
             vehicle->EventBrandTypeName);
    FindPicture(vehicle->Picture, world, table, vehicle->Id);
    return vehicle;
}

// For "Car" the query becomes SELECT Car.Id, Car.Level, Car.Price, Car.Name, BrandType.Id,
// BrandType.Name FROM Car CROSS JOIN BrandType ON BrandType.Id = Car.BrandTypeId.
Selection VehicleRows(const char* table) {
    return Selection(table, {"Id", "Level", "Price", "Name"}).Named("BrandType");
}

}  // namespace

// Columns are qualified with their table because joined tables have an Id and a Name too, and a
// bare name would be ambiguous. The loop uses table_, as the parameter has been moved from by
// then.
Selection::Selection(std::string table, std::initializer_list<const char*> columns) : table_(std::move(table)) {
    for (const char* column : columns) With(table_ + "." + column);
}

// The owner must be the selected table or one joined earlier. Tables get no alias, so a selection
// can join each table only once.
Selection& Selection::Named(const std::string& table, const std::string& owner) {
    return Join(InnerJoin, table, owner.empty() ? table_ : owner).With(table + ".Id").With(table + ".Name");
}

// The id is taken from the selected table, not from the joined one, so it survives a failed match:
// an Employee with EmployeeTypeId 7 and no such type still reads as id 7, with a NULL name that
// Row turns into the empty text.
Selection& Selection::MaybeNamed(const std::string& table) {
    return Join("LEFT JOIN", table, table_).With(fmt::format("{}.{}Id", table_, table)).With(table + ".Name");
}

// Serves a table that merely leads to others. It still drops items without a matching row, as any
// inner join does.
Selection& Selection::Through(const std::string& table) {
    return Join(InnerJoin, table, table_);
}

// Appends the text as it stands, so the caller qualifies it. The order of these calls is the order
// in which the reader must take the columns.
Selection& Selection::With(const std::string& column) {
    columns_ += (columns_.empty() ? "" : ", ") + column;
    return *this;
}

// With "City" and the owner "Estate" this adds " CROSS JOIN City ON City.Id = Estate.CityId". The
// leading space lets the joins follow a table name, or one another, directly.
Selection& Selection::Join(const char* kind, const std::string& table, const std::string& owner) {
    joins_ += fmt::format(" {0} {1} ON {1}.Id = {2}.{1}Id", kind, table, owner);
    return *this;
}

// Ends with the joins and has no WHERE or ORDER BY, so that SQLiteControllerBase::Select can
// append its filter.
std::string Selection::Query() const {
    return fmt::format("SELECT {} FROM {}{}", columns_, table_, joins_);
}

// The listing table stands leftmost, which makes it the outer loop and gives its order to the
// result. An id that it lists twice yields the item twice. The columns stay the same as in Query,
// so the same reader fits both.
std::string Selection::QueryFrom(const std::string& table, const std::string& idColumn) const {
    return fmt::format("SELECT {0} FROM {1} {2} {3} ON {3}.Id = {1}.{4}{5}", columns_, table, InnerJoin, table_,
                       idColumn, joins_);
}

namespace WorldTables {

// ReadCity already has the signature that WorldTable wants, so it serves as the reader itself.
WorldTable<CityPtr> Cities() {
    return {Selection("City", {"Id", "Name"}), ReadCity};
}

WorldTable<EducationPtr> Educations() {
    Selection rows("Education",
                   {"Id", "Name", "Level", "Price", "HasQuestion", "QuestionCount", "CurrectAnswerCountToPass"});
    // Must precede the next line, whose two joins use columns of EducationLevel. It adds no
    // column, so the reader has nothing to skip.
    rows.Through("EducationLevel");
    rows.Named("EducationLevelCategory", "EducationLevel").Named("EducationLevelType", "EducationLevel");
    rows.Named("EducationField").Named("EducationInstitution");
    rows.Named("EducationQuestionCategory").Named("EducationQuestionLevel").Named("City");
    // Captures nothing, as do the other readers; only such a lambda converts to the plain function
    // pointer in WorldTable.
    const auto read = [](Row& row, const WorldContext& world) {
        auto degree = NewInEvent<DataObject::Education>();
        row.Read(degree->EducationId, degree->EventName, degree->Level, degree->Price, degree->HasQuestion,
                 degree->QuestionCount, degree->CurrectAnswerCountToPass);
        row.Read(degree->EventEducationLevelCategoryId, degree->EventEducationLevelCategoryName);
        row.Read(degree->EventEducationLevelTypeId, degree->EventEducationLevelTypeName);
        row.Read(degree->EventEducationFieldId, degree->EventEducationFieldName);
        row.Read(degree->EventEducationInstitutionId, degree->EventEducationInstitutionName);
        row.Read(degree->EventEducationQuestionCategoryId, degree->EventEducationQuestionCategoryName);
        row.Read(degree->EventEducationQuestionLevelId, degree->EventEducationQuestionLevelName);
        degree->City = ReadCity(row, world);
        FindPicture(degree->Picture, world, "Education", degree->EducationId);
        return degree;
    };
    return {rows, read};
}

// Both ways of joining add an id and a name, so one reader serves either choice. The flag does not
// reach the city: JobRows joins it strictly, so a job without a city row is left out in both
// cases.
WorldTable<EmployeePtr> Employees(bool areNamesRequired) {
    Selection rows = JobRows("Employee");
    for (const char* table : {"EmployeeLocation", "EmployeeCategory", "EmployeeType"}) {
        areNamesRequired ? rows.Named(table) : rows.MaybeNamed(table);
    }
    const auto read = [](Row& row, const WorldContext& world) {
        auto job = NewInEvent<DataObject::Employee>();
        ReadJob(row, world, "Employee", *job);
        row.Read(job->EventLocationId, job->EventLocationName, job->EventCategoryId, job->EventCategoryName,
                 job->EventTypeId, job->EventTypeName);
        return job;
    };
    return {rows, read};
}

WorldTable<BusinessPtr> Businesses() {
    // MinEstateArea cannot stand among the job's own columns, because JobRows has already closed
    // them with the city. It is therefore the first column read after ReadJob.
    Selection rows = JobRows("Business").With("Business.MinEstateArea");
    rows.Named("CitySide").Named("BusinessType").Named("BusinessCategory").Named("EstateType");
    const auto read = [](Row& row, const WorldContext& world) {
        auto business = NewInEvent<DataObject::BusinessBase>();
        ReadJob(row, world, "Business", *business);
        row.Read(business->MinEstateArea, business->EventCitySideId, business->EventCitySideName);
        row.Read(business->EventBusinessTypeId, business->EventBusinessTypeName);
        row.Read(business->EventBusinessCategoryId, business->EventBusinessCategoryName);
        row.Read(business->EventEstateTypeId, business->EventEstateTypeName);
        return business;
    };
    return {rows, read};
}

WorldTable<EstatePtr> Estates() {
    Selection rows("Estate", {"Id", "Level", "Price", "Area", "KorvelSafeCapacity", "Name", "Description"});
    // IsResidential belongs to the type and sits between the type's name and the CitySide pair;
    // the reader takes it as the third value of its second Read.
    rows.Named("EstateType").With("EstateType.IsResidential").Named("CitySide").Named("City");
    const auto read = [](Row& row, const WorldContext& world) {
        auto estate = NewInEvent<DataObject::Estate>();
        row.Read(estate->Id, estate->Level, estate->Price, estate->Area, estate->KorvelSafeCapacity, estate->Name,
                 estate->Description);
        row.Read(estate->EventEstateTypeId, estate->EventEstateTypeName, estate->IsResidential);
        row.Read(estate->EventCitySideId, estate->EventCitySideName);
        estate->City = ReadCity(row, world);
        // The estate also keeps its city's id and name as fields of its own. They are copied from
        // the city, not selected again, so this must follow ReadCity.
        estate->EventCityId = estate->City->CityId;
        estate->EventCityName = estate->City->Name;
        FindPicture(estate->Picture, world, "Estate", estate->Id);
        return estate;
    };
    return {rows, read};
}

WorldTable<CarPtr> Cars() {
    // The lambda supplies the table name, since WorldTable's reader takes only a row and a
    // context.
    return {VehicleRows("Car"),
            [](Row& row, const WorldContext& world) { return ReadVehicle<DataObject::Car>(row, world, "Car"); }};
}

WorldTable<MotorcyclePtr> Motorcycles() {
    return {VehicleRows("Motorcycle"), [](Row& row, const WorldContext& world) {
                return ReadVehicle<DataObject::Motorcycle>(row, world, "Motorcycle");
            }};
}

// These items have a Title where vehicles have a Name, and a type pair before the brand, so
// VehicleRows and ReadVehicle do not fit them.
WorldTable<PersonalItemPtr> PersonalItems() {
    Selection rows("PlayerPersonalItem", {"Id", "Level", "Price", "Title"});
    rows.Named("PlayerPersonalItemType").Named("BrandType");
    const auto read = [](Row& row, const WorldContext& world) {
        auto item = NewInEvent<DataObject::PlayerPersonalItem>();
        row.Read(item->Id, item->Level, item->Price, item->Title, item->EventTypeId, item->EventTypeName,
                 item->EventBrandTypeId, item->EventBrandTypeName);
        FindPicture(item->Picture, world, "PlayerPersonalItem", item->Id);
        return item;
    };
    return {rows, read};
}

// An account whose bank or account type has no row is left out, because both joins are inner.
WorldTable<BankAccountPtr> BankAccounts() {
    Selection rows("BankAccount", {"Id", "Level", "Price", "KorvelSafeCapacity"});
    rows.Named("BankType").Named("BankAccountType");
    const auto read = [](Row& row, const WorldContext& world) {
        auto account = NewInEvent<DataObject::BankAccount>();
        row.Read(account->BankAccountId, account->Level, account->Price, account->KorvelSafeCapacity);
        row.Read(account->EventBankTypeId, account->EventBankTypeName);
        row.Read(account->EventBankAccountTypeId, account->EventBankAccountTypeName);
        FindPicture(account->Picture, world, "BankAccount", account->BankAccountId);
        return account;
    };
    return {rows, read};
}

// CharityName is a table with a Name column of its own, hence the doubled word in the field that
// receives it. The picture goes to Icon here.
WorldTable<CharityPtr> Charities() {
    Selection rows("Charity",
                   {"Id", "GoodGradeCount", "PaperKorvelCount", "OperationPeriod", "Website", "Description"});
    rows.Named("CharityName").Named("CharityType");
    const auto read = [](Row& row, const WorldContext& world) {
        auto charity = NewInEvent<DataObject::Charity>();
        row.Read(charity->Id, charity->GoodGradeCount, charity->PaperKorvelCount, charity->OperationPeriod,
                 charity->Website, charity->Description);
        row.Read(charity->EventCharityNameId, charity->EventCharityNameName);
        row.Read(charity->EventCharityTypeId, charity->EventCharityTypeName);
        FindPicture(charity->Icon, world, "Charity", charity->Id);
        return charity;
    };
    return {rows, read};
}

}  // namespace WorldTables
}  // namespace Korvel::SQLite
