// The facade's start, its leaving and the wipe, and where the player is.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "kit/farsi_text.h"
#include "model/facade/data_object_controller.h"
#include "model/saturating.h"
#include "model/stores/event_registry.h"
#include "model/stores/event_world.h"
#include "model/stores/save_store.h"
#include "platform/environment.h"
#include "platform/failures.h"

namespace Korvel::DataObject {
namespace {

namespace FarsiText = Resources::FarsiText;

// The four prompts take every other one of this many starts; the designer adds a pause after them.
constexpr int RecommendedMessageCount = 8;

// A saved number that is damaged reads as -1, which must not become a debt.
void ZeroUnreadableAmounts(Player& player) {
    // The loop goes over pointers, so each field is corrected in place: -1 becomes 0 and 250 stays
    // 250.
    for (auto* amount : {&player.Cash, &player.LevelProgressValue}) *amount = std::max<std::int64_t>(*amount, 0);
    for (int* count : {&player.GoldCount, &player.PaperKorvelCount, &player.GoodGradeCount})
        *count = std::max(*count, 0);
    // Levels start at 1, so both 0 and -1 become 1.
    player.Level = std::max(player.Level, 1);
}

}  // namespace

DataObjectController::DataObjectController(const EditorDataObject::EditorDataObjectController& catalogue,
                                           KorvelEventController& hub, FacadeServices services)
    : catalogue_(catalogue), hub_(hub), services_(std::move(services)) {}

DataObjectController::~DataObjectController() = default;

// Tries the whole start once, and a second time only when the failure left the player in an event.
// A failure at home, or in the second try, returns false.
bool DataObjectController::Init() {
    const auto start = [this] {
        Load();
        ReloadAllIncomeTaskProgressItems(PlayerCountryType());
        ReloadAllOperationTaskProgressItems(PlayerCountryType());
        // Comes last, so a start that fails while loading or building the tasks is not counted as
        // played.
        UpdateKorvel({.playCount = Saturating::AddInt(Korvel.PlayCount, 1)});
    };
    if (Platform::Guarded(start)) return true;

    // A damaged event must not keep the player out of the rest of the game.
    if (!IsInEvent()) return false;
    // ReturnHome saves the default country first, so the Load inside the second start reads a
    // player who is no longer in the event.
    return Platform::Guarded([&] {
        ReturnHome();
        start();
    });
}

// The order matters. The events are read before EnterEvent looks one up among them, and a due wipe
// runs before the three records are read, so that they come from the emptied store.
void DataObjectController::Load() {
    eventRegistry_ = services_.OpenEventRegistry();
    PlayerEvents = eventRegistry_->GetAllEvents();
    saveStore_ = services_.OpenSaveStore();
    CheckResetData();
    Korvel = saveStore_->GetKorvelDataObject();
    Player = saveStore_->GetPlayerDataObject();
    Tutorial = saveStore_->GetTutorialDataObject();

    // Set before EnterEvent, which may replace it with the event's own currency. Without this, a
    // second try that ends at home would keep the name set by the failed one.
    FarsiText::EventCurrencyName = FarsiText::Toman;
    if (!Player.Country || (Player.Country->IsEvent() && !EnterEvent())) ReturnHome();
    if (!IsInEvent() && PlayerCountryType() != CountryType::Iran) {
        // Abroad, cash and level live in the country's row, which one that never had to be unlocked lacks at first.
        saveStore_->SavePlayerCountry(Player.Country->Id, {});
        // The first read came before the country's row was sure to exist, so the player is read
        // again with it in place.
        Player = saveStore_->GetPlayerDataObject();
    }
    // Runs after the last read and after EnterEvent has copied its values, so it covers an amount
    // from whichever store supplied it.
    ZeroUnreadableAmounts(Player);
    // These two ids record the place that the loaded data belongs to. HasTravelled compares the
    // player's present place with them.
    loadedCountryId_ = Player.Country->Id;
    loadedEventId_ = EventId();

    // A place that was never left keeps the zero time, and nothing has been earned there since.
    const auto exitTime = saveStore_->GetExitTime(loadedCountryId_, loadedEventId_);
    Korvel.ExitTime = exitTime.value_or(Platform::DateTime{});
    Korvel.ExitCash = exitTime ? saveStore_->GetExitCash(loadedCountryId_, loadedEventId_) : Player.Cash;
}

void DataObjectController::CheckResetData() {
    if (saveStore_->IsShouldBeResetData()) saveStore_->DeleteAllData();
}

// Returns false when the event is not in the list or no world could be opened for it, and Load
// then sends the player home.
bool DataObjectController::EnterEvent() {
    Player.Event = FindPlayerEvent(Player.EventId);
    if (Player.Event) eventWorld_ = services_.OpenEventWorld(Player.EventId);
    if (!eventWorld_) return false;

    using enum BasicInformationType;
    // Without this row DefaultKorvelSafeCapacity can fall back to the ordinary default.
    if (const auto row = eventWorld_->GetBasicInformationByType(DefaultPlayerKorvelSafeCapacity)) {
        defaultEventKorvelSafeCapacity_ = row->Value;
    }
    if (const auto row = eventWorld_->GetBasicInformationByType(DefaultCash)) {
        defaultEventPlayerCash_ = row->Value;
    }
    if (const auto row = eventWorld_->GetBasicInformationByType(CurrencyName); row && !row->Text.empty()) {
        FarsiText::EventCurrencyName = row->Text;
    }

    // Copied field by field because the country, the event id and the event itself must stay those
    // of the saved player. Only the values that an event keeps apart are replaced, and only in
    // memory.
    const DataObject::Player guest = eventWorld_->GetPlayer();
    Player.Cash = guest.Cash;
    Player.Level = guest.Level;
    Player.PaperKorvelCount = guest.PaperKorvelCount;
    Player.GoodGradeCount = guest.GoodGradeCount;
    Player.LevelProgressValue = guest.LevelProgressValue;
    Player.GoldCount = guest.GoldCount;
    Player.ResidenceEstate = guest.ResidenceEstate;
    Player.TakeResidenceEstate = guest.TakeResidenceEstate;
    Player.BankAccount = guest.BankAccount;
    Player.TakeBankAccount = guest.TakeBankAccount;
    return true;
}

// The new country is saved before the player is read back. That read also drops the amounts which
// EnterEvent may have copied over the player's own.
void DataObjectController::ReturnHome() {
    eventWorld_.reset();
    saveStore_->UpdatePlayer({.countryId = PlayerDefaults().DefaultPlayerCountryId});
    Player = saveStore_->GetPlayerDataObject();
}

// After a journey Player.Cash may already belong to the new place, so stamping it as the exit cash
// of the loaded one would mix the two.
void DataObjectController::Exit() {
    if (!HasTravelled()) UpdateKorvel({.exitTime = Platform::UtcNow(), .exitCash = Player.Cash});
}

void DataObjectController::DeleteAllData() {
    IncomeTaskListViewItems.clear();
    OperationTaskListViewItems.clear();
    eventWorld_.reset();

    // This is also the way out of a failed start, when either store may be unopened or damaged.
    if (!saveStore_) saveStore_ = services_.OpenSaveStore();
    saveStore_->DeleteAllData();
    // Player, Korvel and Tutorial still hold their old values in memory, so saving has to end once
    // the store is empty.
    saveStore_->StopSaving();
    // The registry is missing if the start failed before opening it. The save store is already
    // wiped by now, so a failure here cannot hold that back.
    if (eventRegistry_) Platform::Guarded([this] { ResetSQLiteData(); });
}

void DataObjectController::ResetSQLiteData() {
    eventRegistry_->DeleteAll();
}

// Player.EventId counts only while the country is an event; anywhere else the result is empty,
// whatever that field holds.
std::string DataObjectController::EventId() const {
    return Player.Country && Player.Country->IsEvent() ? Player.EventId : std::string();
}

// The event id is compared as well, since a move between two events under one country id would
// otherwise go unnoticed. A player without a country counts as travelled.
bool DataObjectController::HasTravelled() const {
    return !Player.Country || Player.Country->Id != loadedCountryId_ || EventId() != loadedEventId_;
}

CountryType DataObjectController::PlayerCountryType() const {
    return Player.Country ? Player.Country->Type : CountryType::Iran;
}

std::int64_t DataObjectController::DefaultKorvelSafeCapacity() const {
    if (IsInEvent() && defaultEventKorvelSafeCapacity_) return *defaultEventKorvelSafeCapacity_;
    return PlayerDefaults().DefaultKorvelSafeCapacity;
}

std::int64_t DataObjectController::DefaultPlayerCash() const {
    return IsInEvent() ? defaultEventPlayerCash_ : PlayerDefaults().DefaultCash;
}

// With an exit cash of 500, a present 700 gives true, while 500 or 400 gives false. A clock set
// back to before the exit also gives false, as does a place that was never left.
bool DataObjectController::HasBackgroundIncome() const {
    const bool hasLeftBefore = Korvel.ExitTime != Platform::DateTime{};
    return hasLeftBefore && Platform::UtcNow() > Korvel.ExitTime && Player.Cash > Korvel.ExitCash;
}

// With a delay of 4 the cycle is 12 long. A play count of 1 gives 9 % 12 = 9, inside the pause; 4
// gives 0, where the prompts begin; 11 gives 7, their last place; and 12 gives 8, the pause again.
int DataObjectController::RecommendedMessageCounter() const {
    return Saturating::AddInt(RecommendedMessageCount, Korvel.PlayCount) %
           (Tuning().RecommendedMessageDelayCount + RecommendedMessageCount);
}

}  // namespace Korvel::DataObject
