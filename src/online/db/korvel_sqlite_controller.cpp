// The statements of the events registry.
#include "online/db/korvel_sqlite_controller.h"

#include <memory>

#include "kit/resources.h"

namespace Korvel::SQLite {
namespace {

// Stores the known events and their winners in the registry database, and turns its rows into
// records and back. Inserts and updates of an event share one mapping from fields to columns, so a
// new column has to be added there, in the SELECT and in the row reader. Empty texts are where the
// two part: an update drops them and keeps the stored text, while an insert passes them on. A list
// of winners is written as a whole in one transaction.
std::optional<std::string> UnlessEmpty(const std::optional<std::string>& text) {
    return HasText(text) ? text : std::nullopt;
}

EventPtr ReadEvent(Row& row) {
    auto event = std::make_shared<DataObject::Event>();
    // Filled by position from the SELECT in GetAllEvents. Four download flags stand side by side
    // with the same type, so a swapped pair would compile and mark the wrong file as present.
    row.Read(event->EventId, event->PlayerId, event->Name, event->Description, event->HelpText, event->StartDate,
             event->EndDate, event->IsEnable, event->IsRead, event->IsThumbnailImageDownloaded,
             event->IsBackgroundMusicDownloaded, event->IsDataDownloaded, event->IsFlagDownloaded, event->IsDisable);
    return event;
}

DataObject::EventPlayerWinner ReadWinner(Row& row) {
    DataObject::EventPlayerWinner winner;
    row.Read(winner.Id, winner.EventId, winner.PlayerId, winner.PlayerName, winner.Korvel);
    return winner;
}

// EventID is left out because it is the key: an insert adds it, and an update filters on it.
Columns ColumnsOf(const EventUpdate& update) {
    return Columns()
        .Add("PlayerID", update.playerId)
        .Add("Name", UnlessEmpty(update.name))
        .Add("Description", UnlessEmpty(update.description))
        .Add("HelpText", UnlessEmpty(update.helpText))
        .Add("StartDate", update.startDate)
        .Add("EndDate", update.endDate)
        .Add("IsEnable", update.isEnable)
        .Add("IsRead", update.isRead)
        .Add("IsThumbnailImageDownloaded", update.isImageDownloaded)
        .Add("IsBackgroundMusicDownloaded", update.isBackgroundMusicDownloaded)
        .Add("IsDataDownloaded", update.isDataDownloaded)
        .Add("IsFlagDownloaded", update.isFlagDownloaded)
        .Add("IsDisable", update.isDisable);
}

}  // namespace

KorvelSQLiteController::KorvelSQLiteController() : SQLiteControllerBase(Resources::Korvel::KorvelSQLiteDBPath()) {}

std::vector<EventPtr> KorvelSQLiteController::GetAllEvents(std::optional<bool> isEnable) const {
    return Select(
        "SELECT EventID, PlayerID, Name, Description, HelpText, StartDate, EndDate, IsEnable, IsRead, "
        "IsThumbnailImageDownloaded, IsBackgroundMusicDownloaded, IsDataDownloaded, IsFlagDownloaded, IsDisable "
        "FROM Event",
        Where("IsEnable", isEnable), ReadEvent);
}

void KorvelSQLiteController::InsertPlayerEvent(const DataObject::Event& event) {
    // Designated initializers must keep the order in which EventUpdate declares its fields. The
    // three texts are missing here on purpose and added below, past UnlessEmpty, so that an empty
    // one is still given to the new row. This relies on Add leaving out a column without a value,
    // or Name would be listed twice.
    Insert("Event", ColumnsOf({.playerId = event.PlayerId,
                               .startDate = event.StartDate,
                               .endDate = event.EndDate,
                               .isEnable = event.IsEnable,
                               .isRead = event.IsRead,
                               .isImageDownloaded = event.IsThumbnailImageDownloaded,
                               .isBackgroundMusicDownloaded = event.IsBackgroundMusicDownloaded,
                               .isDataDownloaded = event.IsDataDownloaded,
                               .isFlagDownloaded = event.IsFlagDownloaded,
                               .isDisable = event.IsDisable})
                        .Add("EventID", event.EventId)
                        .Add("Name", event.Name)
                        .Add("Description", event.Description)
                        .Add("HelpText", event.HelpText)
                        .Add("ServerDiffHour", 0));
}

void KorvelSQLiteController::UpdatePlayerEvent(const std::string& eventId, const EventUpdate& update) {
    // An unknown id matches no row, so nothing is changed and no event is created.
    Update("Event", ColumnsOf(update), Where("EventID", eventId));
}

std::vector<DataObject::EventPlayerWinner> KorvelSQLiteController::GetAllEventPlayerWinners(
    const std::optional<std::string>& eventId) const {
    return Select("SELECT Id, EventID, PlayerID, PlayerName, Korvel FROM EventPlayerWinner", Where("EventID", eventId),
                  ReadWinner);
}

void KorvelSQLiteController::InsertEventPlayerWinner(const std::vector<DataObject::EventPlayerWinner>& winners) {
    // The server is never asked again once an event has winners, so it is all of them or none.
    Platform::Transaction transaction(Connection());
    for (const auto& winner : winners) {
        // The winner's own Id is not among the columns, so the value in the record is not what
        // gets stored.
        Insert("EventPlayerWinner", Columns()
                                        .Add("EventID", winner.EventId)
                                        .Add("PlayerID", winner.PlayerId)
                                        .Add("PlayerName", winner.PlayerName)
                                        .Add("Korvel", winner.Korvel));
    }
    // If the third of five inserts throws, this line is not reached and the first two are not kept
    // either.
    transaction.Commit();
}

void KorvelSQLiteController::UpdateEventPlayerWinner(int id, const EventPlayerWinnerUpdate& update) {
    // The id is that of the winner's row, as ReadWinner returns it, and not that of the event. An
    // empty name leaves the stored one in place.
    Update("EventPlayerWinner",
           Columns()
               .Add("EventID", update.eventId)
               .Add("PlayerID", update.playerId)
               .Add("PlayerName", UnlessEmpty(update.playerName))
               .Add("Korvel", update.korvel),
           Where("Id", id));
}

void KorvelSQLiteController::DeleteAllEvents() {
    // Removes the rows and keeps the table, which IsSoundRegistry needs to find even when it is
    // empty.
    Connection().Execute("DELETE FROM Event");
}

void KorvelSQLiteController::DeleteAllEventPlayerWinners() {
    Connection().Execute("DELETE FROM EventPlayerWinner");
}

// Clears the registry alone. The worlds, pictures and music of the events stay on the device.
void KorvelSQLiteController::DeleteAll() {
    DeleteAllEvents();
    DeleteAllEventPlayerWinners();
}

}  // namespace Korvel::SQLite
