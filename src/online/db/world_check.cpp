// Finds a world's faults at its door, rather than as buttons that do nothing in the middle of the event.
#include <stdexcept>
#include <string>

#include "model/records/player.h"
#include "online/db/event_sqlite_controller.h"

namespace Korvel::SQLite {
namespace {

// A safe that holds less than nothing would drag the cash below zero.
constexpr char NegativeAmounts[] =
    "SELECT 1 FROM BasicInformation WHERE Value < 0 "
    "UNION ALL SELECT 1 FROM Estate WHERE KorvelSafeCapacity < 0 "
    "UNION ALL SELECT 1 FROM BankAccount WHERE KorvelSafeCapacity < 0";

}  // namespace

void EventSQLiteController::CheckPlayable(const std::filesystem::path& file) {
    const EventSQLiteController world(file);
    // A query fails on a missing table or column whether or not it finds rows, and a holding's query names every
    // column of its catalogue table.
    world.GetPlayer();
    world.GetAllPlayerEducations();
    world.GetAllPlayerEmployees();
    world.GetAllPlayerBusinesses();
    world.GetAllPlayerAssets();
    world.GetAllBasicInformations();
    world.GetAllBankAccounts();
    world.GetAllCharities();
    world.GetAllEmployeeEducations(0);
    world.GetBusinessEducations(0);
    world.GetEducationQuizQuestions(0, 0);
    world.Connection()
        .Query("SELECT Id, EducationQuizQuestionId, IsTrue, Title FROM EducationQuizQuestionAnswer")
        .Next();
    if (world.Connection().Query(NegativeAmounts).Next()) throw std::runtime_error("the world has a negative amount");
}

}  // namespace Korvel::SQLite
