// The game-state facade: the one object through which every screen reads and changes the game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/signal.h"
#include "model/enums.h"
#include "model/records.h"
#include "model/records/current_scope.h"
#include "model/records/game_state.h"
#include "model/tasks/task_list_view_item.h"
#include "model/updates.h"
#include "platform/date_time.h"

namespace Korvel {

class EventRegistry;
class EventWorld;
class KorvelEventController;
class SaveStore;

namespace EditorDataObject {
class EditorDataObjectController;
}

namespace JSONDataObject {
struct PlayerData;
}

// What the facade needs from the layers that stand on it.
struct FacadeServices {
    std::function<std::unique_ptr<SaveStore>()> OpenSaveStore;
    std::function<std::unique_ptr<EventRegistry>()> OpenEventRegistry;
    // Gives null when the event's world is not on the device.
    std::function<std::unique_ptr<EventWorld>(const std::string& eventId)> OpenEventWorld;
    std::function<void()> PlayCashSound = [] {};
    std::function<bool()> IsFreeGoldVideoAvailable = [] { return false; };
};

namespace DataObject {

// Every change is stored before the call returns and before the hub hears of it. While the player is in an event,
// that event's world supplies the catalogue and keeps the player's cash, gold, level and holdings, and country
// filters play no part. Everything else lives in the save store. A facade serves one stay in one country or event:
// travelling builds a new one.
class DataObjectController final : public Engine::Tracked, public GameState {
public:
    // No value stands for every country.
    using CountryFilter = std::optional<CountryType>;

    // The catalogue and the hub must outlive the facade.
    DataObjectController(const EditorDataObject::EditorDataObjectController& catalogue, KorvelEventController& hub,
                         FacadeServices services);
    ~DataObjectController() override;

    // Read these freely, but change them only through the updates below.
    DataObject::Korvel Korvel;
    DataObject::Player Player;
    DataObject::Tutorial Tutorial;

    // ---- Starting and leaving (lifecycle.cpp)

    // Loads the game and counts the start. A player whose event cannot be entered is taken home. On any other failure
    // it reports the cause and returns false, after which only DeleteAllData may be called.
    [[nodiscard]] bool Init();
    // Remembers when the player left this country or event, and with how much cash.
    void Exit();
    // Wipes the saved game and the known events. Nothing is saved from then on, so the game must quit.
    void DeleteAllData();
    void ResetSQLiteData();

    // Empty outside an event.
    std::string EventId() const;
    bool IsInEvent() const { return !EventId().empty(); }
    // The player has been sent to another country or event, for which this facade holds nothing.
    bool HasTravelled() const;
    CountryType PlayerCountryType() const override;
    std::int64_t DefaultKorvelSafeCapacity() const override;
    std::int64_t DefaultPlayerCash() const;
    // Cash has grown since the player last left this place.
    bool HasBackgroundIncome() const;

    // Set by the game clock once the tasks have caught up with the time spent in the background.
    bool IsReturnCalculated = false;

    // ---- The prompts that follow an income. Each has its turn on every so many starts and is shown once.

    bool IsDisplayRateAndReviewMessage = false;
    bool IsDisplayUpdateRateAndReviewMessage = false;
    bool IsDisplayShareOnTelegramMessage = false;
    bool IsDisplayTelegramChannelJoinMessage = false;
    bool IsDisplayInstagramFollowMessage = false;
    bool IsDisplayAdVideoMessage = false;

    int RecommendedMessageCounter() const;
    bool IsInDisplayRateAndReviewMessage() const { return RecommendedMessageCounter() == 0; }
    bool IsInDisplayShareOnTelegramMessage() const { return RecommendedMessageCounter() == 2; }
    bool IsInDisplayTelegramChannelJoinMessage() const { return RecommendedMessageCounter() == 4; }
    bool IsInDisplayInstagramFollowMessage() const { return RecommendedMessageCounter() == 6; }
    bool IsInDisplayAdVideoMessage() const { return !IsDisplayAdVideoMessage && services_.IsFreeGoldVideoAvailable(); }

    // ---- Partial updates and inserts (updates.cpp)

    // In an event, an update that gives any of the event's own values saves only those.
    void UpdatePlayer(const PlayerUpdate& update);
    void UpdateKorvel(const KorvelUpdate& update);
    // Also starts the employees' income bars once the tutorial no longer holds them back.
    void UpdateTutorial(const TutorialUpdate& update);

    void InsertPlayerEmployee(int employeeId);
    void UpdatePlayerEmployee(int employeeId, const JobUpdate& update);
    void AddPlayerBusiness(CountryType country, const BusinessPtr& business);
    void UpdatePlayerBusiness(int businessId, BusinessType businessType, const JobUpdate& update);
    // Whichever of the two updates fits the job.
    void UpdatePlayerJob(const JobBase& job, const JobUpdate& update);

    void InsertPlayerEducation(int educationId, Platform::DateTime takeRequestTime, bool isTake);
    void UpdatePlayerEducation(int educationId, const RequestUpdate& update);
    void AddPlayerAsset(CountryFilter country, int assetId, AssetType assetType);
    void UpdatePlayerAsset(int assetId, AssetType assetType, const RequestUpdate& update);

    void SavePlayerCountry(int countryId, const CountryUpdate& update);
    void InsertPlayerGoodGrade(int charityId, Platform::DateTime takeRequestTime);
    void UpdatePlayerGoodGrade(int playerGoodGradeId, const GoodGradeUpdate& update);
    void RemovePlayerGoodGrade(int playerGoodGradeId);

    // ---- What is on offer (catalogue_queries.cpp). An unknown id gives null.

    std::vector<EmployeePtr> GetAllEmployees(CountryFilter country) const;
    std::vector<BusinessPtr> GetAllBusinesses(CountryFilter country, std::optional<int> businessTypeId = {}) const;
    // Employee jobs, then businesses.
    std::vector<JobPtr> GetAllJobs(CountryFilter country) const;
    std::vector<JobPtr> GetJobsByIds(const std::vector<int>& ids) const;
    EmployeePtr GetEmploeeById(int employeeId) const;
    std::vector<EducationPtr> GetEmployeeEducations(const Employee& employee) const;
    std::vector<EducationPtr> GetBusinessEducations(const BusinessBase& business) const;

    std::vector<EducationPtr> GetAllEducations(CountryFilter country, std::optional<int> levelCategoryId = {}) const;
    EducationPtr GetEducationById(CountryFilter country, int educationId) const;
    std::vector<EducationPtr> GetEducationByIds(CountryFilter country, const std::vector<int>& ids) const;

    std::vector<EstatePtr> GetAllEstates(CountryFilter country, std::optional<int> estateTypeId = {}) const;
    std::vector<EstatePtr> GetAllResidenceEstates(CountryFilter country, std::optional<int> estateTypeId = {}) const;
    std::vector<CarPtr> GetAllCars(CountryFilter country) const;
    std::vector<MotorcyclePtr> GetAllMotorcycles(CountryFilter country) const;
    std::vector<PersonalItemPtr> GetAllPersonalItems(CountryFilter country) const;
    EstatePtr GetEstateById(int id) const;
    CarPtr GetCarById(int id) const;
    MotorcyclePtr GetMotorcycleById(int id) const;
    PersonalItemPtr GetPersonalItemById(int id) const;
    // Whichever of the four lookups fits the type.
    AssetPtr GetAssetById(AssetType assetType, int id) const;

    std::vector<BankAccountPtr> GetAllBankAccounts(CountryFilter country) const;
    BankAccountPtr GetBankAccountById(int id) const;
    // In an event, a BankType stands for the id of one of the event's own banks: take its name from an account.
    std::vector<BankType> GetAllBankByAccountExist(CountryFilter country) const;
    std::vector<BankAccountPtr> GetBankAccountByType(CountryFilter country, BankType bank) const;

    std::vector<CharityPtr> GetAllCharities(CountryFilter country) const;
    bool GetHasCharity(CountryType country) const { return !GetAllCharities(country).empty(); }

    CityPtr GetCityById(int id) const;
    CountryPtr GetCountryById(int id) const;
    CountryPtr GetCountryByType(CountryType type) const;
    // Unlike the two lookups, with the player's standing in each country.
    std::vector<CountryPtr> GetAllCountries() const;

    std::vector<KeyValuePtr> GetAllBusinessTypes() const;
    std::vector<KeyValuePtr> GetAllEstateTypes() const;
    std::vector<KeyValuePtr> GetAllResidenceTypes() const;
    std::vector<KeyValuePtr> GetAllEducationLevelCategories() const;

    // ---- What the player holds or has requested (progress_queries.cpp)

    std::vector<EmployeePtr> GetAllPlayerEmployees(CountryFilter country) const;
    std::vector<BusinessPtr> GetAllPlayerBusinesses(CountryFilter country) const;
    std::vector<JobPtr> GetAllPlayerJobs(CountryFilter country, std::optional<bool> isTake = {}) const;
    bool GetIsPlayerHasBusiness(CountryFilter country, int businessId, BusinessType businessType) const;
    bool GetIsPlayerHasAccountants(CountryFilter country) const;

    std::vector<EducationPtr> GetAllPlayerEducations(CountryFilter country) const;
    std::vector<EducationPtr> GetNotFinishedPlayerEducations(CountryFilter country) const;
    bool PlayerHasEducation(CountryFilter country, int educationId) const;

    std::vector<AssetPtr> GetAllPlayerAssets(CountryFilter country) const override;
    // The holding, pending or delivered, in whatever country; null when there is none.
    AssetPtr GetIsPlayerHasAsset(CountryFilter country, int assetId, AssetType assetType) const;
    std::vector<EstatePtr> GetAllPlayerBusinessEstates(CountryFilter country) const;
    bool PlayerHasBusinessEstate(const BusinessBase& business) const;

    std::vector<GoodGradePtr> GetAllPlayerGoodGrades(CountryFilter country) const;
    std::vector<CountryPtr> GetAllPlayerCountries() const;
    int GetAllPaperKorvelCount() const override;
    std::int64_t GetPlayerTotalCash() const;
    JSONDataObject::PlayerData GetPlayerDataJSONDataObject() const;
    std::string GetPlayerJSONData() const;

    // ---- Cash, gold and levels (economy.cpp)

    // A loss is refused when the cash does not cover it. A gain is cut to the safe, and refused when that was full.
    bool UpdatePlayerCash(std::int64_t cashValue);
    bool SetPlayerCost(std::int64_t costValue);
    bool SetPlayerIncome(std::int64_t incomeValue);
    bool SetPlayerDailyChance(std::int64_t value) { return UpdatePlayerCash(value); }
    // Negative to spend. The caller makes sure that the player has enough.
    void AddPlayerGold(int goldCount);
    int AdVideoGiftGoldCount() const;
    void AddPlayerLevelProgressValue(std::int64_t levelProgressValue);
    int GetLevelPercentBaseOnPlayerLevel(std::int64_t price) const;

    // Buys paper cash, and spends it.
    void SetPlayerPaperKorvel(int paperKorvelCount);
    void SpendPlayerPaperKorvel(int paperKorvelCount);
    void AddGoodGradeSupport(const Charity& charity);
    void TakeGoodGrade(int goodGradeCount);

    // Collects that many periods. When the safe is full it returns false and the income waits, unless an accountant
    // was collecting it.
    bool CalculateIncomeByType(const JobPtr& job, int count) override;
    bool CalculatePlayerEmployeeIncome(const EmployeePtr& job, int count) { return CalculateIncomeByType(job, count); }
    bool CalculatePlayerBusinessIncome(const BusinessPtr& job, int count) { return CalculateIncomeByType(job, count); }
    int GetJobAutoCalculateIncomeGoldCount(CountryFilter country, JobType jobType, int jobId) const;
    void RemovePlayerJobAccountants(const std::vector<JobPtr>& accountantJobs);

    // The job not yet held that pays just more, or just less, than `rawIncome` or else the player's best job.
    JobPtr GetNextJob(CountryFilter country, std::optional<std::int64_t> rawIncome = {}, bool isNext = true) const;
    // Gives the player whatever gold is still missing to afford the next job by exchange.
    void CheckPlayerGoldCountForNextJob(CountryType country);

    std::vector<KorvelSafeCapacityPlace> GetPlayerKorvelSafeCapacityPlaces(CountryFilter country) const override;
    std::int64_t GetMaxKorvelSafeCapacity(CountryType country) const override;
    int GetFinishOperationGoldCountByMonthCount(int monthCount) const;

    // ---- Tasks (income_tasks.cpp, operation_*.cpp). A reload makes new items and new counters.

    std::vector<IncomeTaskPtr> IncomeTaskListViewItems;
    std::vector<OperationTaskPtr> OperationTaskListViewItems;

    // Lets that many seconds pass for every task, incomes first. A month costs about as much as a minute: whoever
    // listens to an accountant's counter collects its first period and restarts it, and the rest is paid in one sum.
    void StepTasks(std::int64_t seconds);

    // Building an income item is also when its accountant collects the periods that have passed unseen.
    void ReloadAllIncomeTaskProgressItems(CountryType country);
    std::vector<IncomeTaskPtr> GetPlayerEmployeeIncomeTaskListViewItems(CountryType country, Platform::DateTime now);
    std::vector<IncomeTaskPtr> GetPlayerBusinessIncomeTaskListViewItems(CountryType country, Platform::DateTime now);

    void ReloadAllOperationTaskProgressItems(CountryType country);
    // New items for every pending operation, shortest first.
    std::vector<OperationTaskPtr> GetAllOperationTaskProgressItems(CountryFilter country);
    // The same for one kind, in stored order. A single item is null when nothing is pending.
    OperationTaskPtr GetResidenceEstateOperationTaskListViewItem();
    OperationTaskPtr GetPlayerBankAccountOperationTaskListViewItem();
    std::vector<OperationTaskPtr> GetPlayerVisaRequestOperationTaskListViewItems();
    std::vector<OperationTaskPtr> GetPlayerProfileCardOperationTaskListViewItems();
    std::vector<OperationTaskPtr> GetPlayerEmployeeOperationTaskListViewItems(CountryFilter country);
    std::vector<OperationTaskPtr> GetPlayerBusinessesOperationTaskListViewItems(CountryFilter country);
    std::vector<OperationTaskPtr> GetPlayerEducationOperationTaskListViewItems(CountryFilter country);
    std::vector<OperationTaskPtr> GetPlayerGoodGradeOperationTaskListViewItems(CountryFilter country);
    std::vector<OperationTaskPtr> GetPlayerAssetOperationTaskListViewItems(CountryFilter country);
    // The operation of any country with the least time left; null when there is none.
    OperationTaskPtr GetFirstOpenOperationTaskListViewItem();
    // Stores a play of a mini-game, or its result, on the operation of an item's TaskType and Source.
    void SetOperationMiniGameStatus(TaskType taskType, const DataObjectPtr& source, std::optional<int> playCount,
                                    std::optional<float> operationFactor);
    // Hands over what the item's operation was for. The caller makes sure that it has ended, and reloads the lists.
    void CollectOperation(const TaskListViewItem& item);

    // ---- Timed events (events.cpp)

    // The events known on this device, and those of the server's last reply.
    std::vector<EventPtr> PlayerEvents;
    std::vector<EventPtr> ServerEvents;

    // Null for an event that is not known.
    EventPtr FindPlayerEvent(const std::string& eventId) const;
    // The running events whose terms the player has not seen.
    int GetUnreadEventCount() const;
    // Reads the event, which clears its new badge. One read for its help still shows its terms before the first
    // journey into it; the journey passes true when it shows them.
    void ReadPlayerEvent(const std::string& eventId, bool isTermsShown);
    bool IsEventTermsDue(const Event& event) const;
    void InsertPlayerEvent(const Event& event);
    void UpdatePlayerEvent(const std::string& eventId, const EventUpdate& update);
    // Merges the server's events into the known ones, keeping what only this device knows of them.
    void SyncEvents();
    void InsertEventPlayerWinners(const std::vector<EventPlayerWinner>& winners);
    std::vector<EventPlayerWinner> GetEventPlayerWinners(const std::string& eventId) const;
    // Both are 0 outside an event.
    std::int64_t GetEventTotalAssetsPrice() const;
    int GetEventGoodGradeCount() const;

    // ---- Quizzes (quiz_questions.cpp)

    // Reads the packaged questions, which takes too long for a tap, ahead of the first quiz.
    void PrepareQuizzes();
    // A fresh random draw of the education's questions.
    std::vector<QuizQuestionPtr> GetEducationQuizQuestions(const Education& education);

    // ---- The ticker's queue (notifications.cpp)

    std::vector<InternalNotificationPtr> InternalNotifications;
    Engine::Signal<> OnAddInternalNotification;
    Engine::Signal<> OnRemoveInternalNotification;

    // Dropped when an entry of the same type and source is already queued.
    void AddNotification(const InternalNotification& notification);
    // Without a source, every entry of the type.
    void RemoveNotification(InternalNotificationType type, std::optional<int> sourceId = {});

    // ---- Achievements (achievements.cpp)

    // Tells the AchievementWatcher of a level whose goal is met although no event of the hub has said so.
    Engine::Signal<AchievementType, int> OnAchievementLevelReached;

    std::vector<AchievementPtr> GetAllAchievements() const;
    AchievementPtr GetAchievementByType(AchievementType type) const;
    // The rewards that wait to be collected.
    int GetAchievementsIsDoneCount();
    void CheckCompletedAchievement();
    void InsertPlayerAchievementLevel(int achievementId, int level, const AchievementLevelUpdate& flags);
    void UpdatePlayerAchievementLevel(int achievementId, int level, const AchievementLevelUpdate& flags);
    void SavePlayerAchievementLevel(int achievementId, int level, const AchievementLevelUpdate& flags);

private:
    void Load();
    void CheckResetData();
    bool EnterEvent();
    void ReturnHome();
    // Null outside an event.
    EventWorld* World() const { return IsInEvent() ? eventWorld_.get() : nullptr; }
    // Hands the action whichever store keeps the player's holdings here.
    template <class Action>
    void WithHoldings(Action action) {
        World() ? action(*World()) : action(*saveStore_);
    }

    void ApplyToHeldPlayer(const PlayerUpdate& update);
    bool IsEmployeeIncomeHeldBack() const;
    IncomeTaskPtr BuildIncomeTask(const JobPtr& job, TaskType taskType, Platform::DateTime now);
    bool HireAccountant(JobBase& job);

    const EditorDataObject::EditorDataObjectController& catalogue_;
    KorvelEventController& hub_;
    FacadeServices services_;
    std::unique_ptr<SaveStore> saveStore_;
    std::unique_ptr<EventRegistry> eventRegistry_;
    std::unique_ptr<EventWorld> eventWorld_;

    // The place that Init loaded.
    int loadedCountryId_ = 0;
    std::string loadedEventId_;
    std::optional<std::int64_t> defaultEventKorvelSafeCapacity_;
    std::int64_t defaultEventPlayerCash_ = 0;
    std::optional<EducationQuiz> packagedQuiz_;
    CurrentScope<GameState> scope_{*this};
};

}  // namespace DataObject
}  // namespace Korvel
