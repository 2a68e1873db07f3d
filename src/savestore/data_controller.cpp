// The saved game's app state, tutorial and countries, and its wipe.
#include "savestore/data_controller.h"

#include "model/records/app_state.h"
#include "model/saturating.h"
#include "platform/environment.h"
#include "platform/preferences.h"

namespace Korvel::Data {

// Gives the rest of the game one way into the saved app state, tutorial and countries, passing
// each call on to the record that holds the value. Reads of the app state return a separate copy,
// and changes go back through an update that names what to change. Wiping and sealing bypass the
// records and act on the preferences of the current environment, so one must be in place before
// either is called.
DataController::DataController(const Catalogue& catalogue) : catalogue_(catalogue), playerData_(catalogue) {}

// Only reports the saved flag; the wipe itself is a separate call to DeleteAllData.
bool DataController::IsShouldBeResetData() {
    return korvelData_.IsReset.Get();
}

// Clears the whole store that the records share, not just the app's own keys.
void DataController::DeleteAllData() {
    Platform::Env().Preferences->DeleteAll();
}

void DataController::StopSaving() {
    Platform::Env().Preferences->Seal();
}

// The result is a snapshot: changing it saves nothing until the values are passed to UpdateKorvel.
// HasOldVersion has no counterpart there, so it can only be read.
DataObject::Korvel DataController::GetKorvelDataObject() {
    DataObject::Korvel app;
    app.IsReset = korvelData_.IsReset.Get();
    app.LastNotificationId = korvelData_.LastKorvelNotificationId.Get();
    app.IsBackgroundMusicEnable = korvelData_.IsBackgroundMusicEnable.Get();
    app.IsSoundEffectEnable = korvelData_.IsSoundEffectEnable.Get();
    app.GameOpenNotificationDisplayCount = korvelData_.GameOpenNotificationDisplayCount.Get();
    app.PlayCount = korvelData_.PlayCount.Get();
    app.HasOldVersion = korvelData_.HasOldVersion();
    return app;
}

// A field that is not given keeps its saved value, so a caller can change one setting without
// reading the others first.
void DataController::UpdateKorvel(const KorvelUpdate& update) {
    korvelData_.IsReset.SetIfGiven(update.isReset);
    korvelData_.LastKorvelNotificationId.SetIfGiven(update.lastNotificationId);
    korvelData_.IsBackgroundMusicEnable.SetIfGiven(update.isBackgroundMusicEnable);
    korvelData_.IsSoundEffectEnable.SetIfGiven(update.isSoundEffectEnable);
    korvelData_.GameOpenNotificationDisplayCount.SetIfGiven(update.gameOpenNotificationDisplayCount);
    korvelData_.PlayCount.SetIfGiven(update.playCount);
}

std::optional<Platform::DateTime> DataController::GetExitTime(int countryId, std::string_view eventId) {
    return korvelData_.GetExitTime(countryId, eventId);
}

void DataController::SetExitTime(Platform::DateTime value, int countryId, std::string_view eventId) {
    korvelData_.SetExitTime(value, countryId, eventId);
}

std::int64_t DataController::GetExitCash(int countryId, std::string_view eventId) {
    return korvelData_.GetExitCash(countryId, eventId);
}

void DataController::SetExitCash(std::int64_t value, int countryId, std::string_view eventId) {
    korvelData_.SetExitCash(value, countryId, eventId);
}

DataObject::Tutorial DataController::GetTutorialDataObject() {
    return tutorialData_.Read();
}

void DataController::UpdateTutorial(const TutorialUpdate& update) {
    tutorialData_.Update(update);
}

std::vector<CountryPtr> DataController::GetAllPlayerCountries() {
    return playerData_.Countries.All();
}

void DataController::SavePlayerCountry(int countryId, const CountryUpdate& update) {
    playerData_.SavePlayerCountry(countryId, update);
}

std::int64_t DataController::GetPlayerTotalCash() {
    return playerData_.TotalCash();
}

int DataController::GetAllPaperKorvelCount() {
    // The sum is kept in 64 bits and narrowed once at the end. Two countries with 2,000,000,000
    // each make 4,000,000,000, which is past the largest int, 2,147,483,647, and would overflow if
    // added up as int.
    std::int64_t count = 0;
    for (const auto& country : GetAllPlayerCountries()) count += country->PlayerPaperKorvelCount;
    return Saturating::ToInt(count);
}

}  // namespace Korvel::Data
