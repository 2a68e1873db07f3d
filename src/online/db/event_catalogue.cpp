// The catalogue of an event, which the game only reads.
#include <algorithm>
#include <memory>

#include "model/records/asset.h"
#include "model/records/quiz.h"
#include "model/saturating.h"
#include "online/db/event_files.h"
#include "online/db/event_sqlite_controller.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace Korvel::SQLite {
namespace {

// The name comes from the server, and its event may be newer than this build of the game.
bool IsPackagedPicture(const std::string& name) {
    // The picture must ship with the game as an SVG. Refusing every dot keeps out both ".." steps
    // and names with an extension of their own: "emoji/car" is looked up as "emoji/car.svg", while
    // "emoji/car.svg" is turned down before the disk is asked.
    return name.starts_with("emoji/") && name.find('.') == std::string::npos &&
           Platform::FileExists(Platform::Env().AssetFolder / (name + ".svg"));
}

}  // namespace

// The base opens the event's data file. The country is kept for Context, which hands it to the row
// readers.
EventSQLiteController::EventSQLiteController(const std::string& eventId, CountryPtr eventCountry)
    : SQLiteControllerBase(EventFilePath(EventFile::Data, eventId)), eventCountry_(std::move(eventCountry)) {}

// Built on the first call and kept in context_, so the picture table and the disk are consulted
// once for each controller. Pictures added later are not noticed by the same controller.
const WorldContext& EventSQLiteController::Context() const {
    if (context_) return *context_;
    WorldContext context{.EventCountry = eventCountry_};
    // A catalogue may come without a Picture table, and selecting from a missing table is an error
    // in SQLite, so the schema is asked first.
    if (Connection().Query("SELECT 1 FROM sqlite_schema WHERE name = 'Picture'").Next()) {
        for (auto rows = Connection().Query("SELECT TableName, Id, Name FROM Picture"); rows.Next();) {
            // The key is the table name with the id, because ids repeat between tables: car 3 and
            // estate 3 can have different pictures. A name without a packaged file gets no entry.
            if (IsPackagedPicture(rows.Text(2))) context.Pictures[{rows.Text(0), rows.Int(1)}] = rows.Text(2);
        }
    }
    // Stored only once complete. If a query throws before this, context_ stays empty and the next
    // call starts afresh.
    return context_.emplace(std::move(context));
}

// The shared path of the typed lists: the table description supplies both the query and the row
// reader, and the reader receives the context for the country and pictures.
template <class Pointer>
std::vector<Pointer> EventSQLiteController::List(const WorldTable<Pointer>& table, const Columns& filter) const {
    return Select(table.Rows.Query(), filter, [&](Row& row) { return table.Read(row, Context()); });
}

// The table name is joined into the SQL text as it stands, so it must be a fixed name, as the
// callers here pass. Values belong in the filter.
std::vector<KeyValuePtr> EventSQLiteController::Names(const std::string& table, const Columns& filter) const {
    return Select("SELECT Id, Name FROM " + table, filter, [](Row& row) {
        auto entry = std::make_shared<DataObject::KeyValue>(true);
        row.Read(entry->Id, entry->Name);
        return entry;
    });
}

// Starts from a link table and its EducationId column, but reads rows with the same reader as
// GetAllEducations, so both give educations of the same shape.
std::vector<EducationPtr> EventSQLiteController::RequiredEducations(const char* table, const Columns& filter) const {
    const auto educations = WorldTables::Educations();
    return Select(educations.Rows.QueryFrom(table, "EducationId"), filter,
                  [&](Row& row) { return educations.Read(row, Context()); });
}

std::vector<DataObject::BasicInformation> EventSQLiteController::GetAllBasicInformations(
    Filter basicInformationId, std::optional<BasicInformationType> type) const {
    return Select("SELECT Id, TypeId, Text, Value FROM BasicInformation",
                  Where("Id", basicInformationId).Add("TypeId", type), [](Row& row) {
                      DataObject::BasicInformation information(true);
                      // Fields are read by position, so their order must match the columns of the
                      // SELECT.
                      row.Read(information.Id, information.Type, information.Text, information.Value);
                      return information;
                  });
}

std::vector<KeyValuePtr> EventSQLiteController::GetAllBusinessTypes() const {
    return Names("BusinessType", {});
}

std::vector<KeyValuePtr> EventSQLiteController::GetAllEstateTypes() const {
    // Residences and other estates share one type table, and the flag alone splits them between
    // this method and GetAllResidenceTypes.
    return Names("EstateType", Where("IsResidential", false));
}

std::vector<KeyValuePtr> EventSQLiteController::GetAllResidenceTypes() const {
    return Names("EstateType", Where("IsResidential", true));
}

std::vector<KeyValuePtr> EventSQLiteController::GetAllEducationLevelCategories() const {
    return Names("EducationLevelCategory", {});
}

std::vector<CityPtr> EventSQLiteController::GetAllCities(Filter cityId) const {
    return List(WorldTables::Cities(), Where("Id", cityId));
}

std::vector<EmployeePtr> EventSQLiteController::GetAllEmployees(Filter employeeId) const {
    // The column carries its table's name because a bare Id becomes ambiguous as soon as a query
    // joins another table that has one.
    return List(WorldTables::Employees(true), Where("Employee.Id", employeeId));
}

std::vector<BusinessPtr> EventSQLiteController::GetAllBusinesses(Filter businessTypeId) const {
    return List(WorldTables::Businesses(), Where("BusinessTypeId", businessTypeId));
}

std::vector<EducationPtr> EventSQLiteController::GetAllEducations(Filter educationId,
                                                                  Filter educationLevelCategoryId) const {
    return List(WorldTables::Educations(),
                Where("Education.Id", educationId).Add("EducationLevelCategoryId", educationLevelCategoryId));
}

std::vector<EstatePtr> EventSQLiteController::GetAllEstates(Filter estateId, Filter estateTypeId,
                                                            std::optional<bool> isResidential) const {
    return List(WorldTables::Estates(),
                Where("Estate.Id", estateId).Add("EstateTypeId", estateTypeId).Add("IsResidential", isResidential));
}

std::vector<CarPtr> EventSQLiteController::GetAllCars(Filter carId) const {
    return List(WorldTables::Cars(), Where("Car.Id", carId));
}

std::vector<MotorcyclePtr> EventSQLiteController::GetAllMotorcycles(Filter motorcycleId) const {
    return List(WorldTables::Motorcycles(), Where("Motorcycle.Id", motorcycleId));
}

std::vector<PersonalItemPtr> EventSQLiteController::GetAllPersonalItems(Filter personalItemId) const {
    return List(WorldTables::PersonalItems(), Where("PlayerPersonalItem.Id", personalItemId));
}

std::vector<BankAccountPtr> EventSQLiteController::GetAllBankAccounts(Filter bankAccountId) const {
    return List(WorldTables::BankAccounts(), Where("BankAccount.Id", bankAccountId));
}

std::vector<CharityPtr> EventSQLiteController::GetAllCharities() const {
    return List(WorldTables::Charities(), {});
}

std::vector<EducationPtr> EventSQLiteController::GetAllEmployeeEducations(int employeeId) const {
    return RequiredEducations("EmployeeEducation", Where("EmployeeId", employeeId));
}

std::vector<EducationPtr> EventSQLiteController::GetBusinessEducations(int businessId) const {
    return RequiredEducations("BusinessEducation", Where("BusinessId", businessId));
}

// Reads the whole link table and filters it in memory. An empty list sets no limit: employees {1,
// 2} with no educations keeps (1, 5) and drops (3, 5).
std::vector<std::pair<int, int>> EventSQLiteController::GetAllEmployeeEducation(
    const std::vector<int>& employeeIds, const std::vector<int>& educationIds) const {
    auto pairs = Select("SELECT EmployeeId, EducationId FROM EmployeeEducation", {}, [](Row& row) {
        // Braces fix the order of evaluation from left to right, so the first read is the
        // employee. Arguments in parentheses would have no such order.
        return std::pair{row.Next<int>(), row.Next<int>()};
    });
    const auto rulesOut = [](const std::vector<int>& ids, int id) {
        return !ids.empty() && std::ranges::find(ids, id) == ids.end();
    };
    std::erase_if(pairs, [&](const auto& pair) {
        return rulesOut(employeeIds, pair.first) || rulesOut(educationIds, pair.second);
    });
    return pairs;
}

// Runs one query for the questions and one more for the answers of each.
std::vector<QuizQuestionPtr> EventSQLiteController::GetEducationQuizQuestions(int categoryId, int levelId) const {
    Selection rows("EducationQuizQuestion", {"Id", "Title", "EducationQuestionLevelId"});
    // The category's id and name follow the three columns above, and readQuestion takes all five
    // in that order.
    rows.Named("EducationQuestionCategory").Through("EducationQuestionLevel");
    const auto readAnswer = [](Row& row) {
        DataObject::EducationQuizQuestionAnswer answer(true);
        row.Read(answer.Id, answer.IsTrue, answer.Title);
        return answer;
    };
    const auto readQuestion = [&](Row& row) {
        auto question = std::make_shared<DataObject::EducationQuizQuestion>(true);
        row.Read(question->Id, question->Title, question->Level, question->EventCategoryId,
                 question->EventCategoryName);
        question->Answers = Select("SELECT Id, IsTrue, Title FROM EducationQuizQuestionAnswer",
                                   Where("EducationQuizQuestionId", question->Id), readAnswer);
        return question;
    };
    auto questions =
        Select(rows.Query(), Where("EducationQuestionCategoryId", categoryId).Add("EducationQuestionLevelId", levelId),
               readQuestion);
    // A question without answers could never be answered. This is known only after the answers are
    // read, so such questions are dropped here and not by the filter.
    std::erase_if(questions, [](const auto& question) { return question->Answers.empty(); });
    return questions;
}

// Adds up the catalogue price of one of each personal item, motorcycle, car and non-residential
// estate.
std::int64_t EventSQLiteController::GetAllAssetsPrice() const {
    std::int64_t total = 0;
    const auto add = [&total](const auto& assets) {
        // Prices come from event data and may be huge. The saturating sum stops at the limit,
        // where a plain signed addition would overflow, which is undefined in C++.
        for (const auto& asset : assets) total = Saturating::Add(total, asset->Price);
    };
    add(GetAllPersonalItems());
    add(GetAllMotorcycles());
    add(GetAllCars());
    // The false flag leaves residences out, since they sit in the same table as the other estates.
    add(GetAllEstates({}, {}, false));
    return total;
}

}  // namespace Korvel::SQLite
