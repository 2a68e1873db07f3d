// Puts incomes and operations on the task board without going through their dialogs.
#pragma once

#include "app/main.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/tasks/tasks.h"
#include "platform/environment.h"

namespace Testing {

// Stores jobs and requests in the running game's data, then has the task board refresh so that
// they appear as incomes and operations. The refresh comes last in each step, once the data is in
// place. GamePlayController::Instance must already be set, and the start times come from the
// current environment's clock.
inline Korvel::GamePlay::Tasks& Board() {
    return *Korvel::GamePlay::GamePlayController::Instance->TasksObject;
}

// The job's first period starts now.
inline void GiveJob(const Korvel::JobPtr& job, bool hasAccountant = false) {
    using namespace Korvel;
    // A business is added as an object under its country. Any other job is entered as an employee,
    // by its Id alone.
    if (const auto business = As<DataObject::BusinessBase>(job)) {
        Game().AddPlayerBusiness(job->Country, business);
    } else {
        Game().InsertPlayerEmployee(job->Id);
    }
    Game().UpdatePlayerJob(
        *job, {.isTake = true, .isAutoCalculateIncome = hasAccountant, .lastCalculateIncomeTime = Platform::UtcNow()});
    Board().RefreshIncomeTasks();
}

// One operation of each of the eleven kinds. The residence is a hotel.
inline void RequestEveryKindOfOperation() {
    using namespace Korvel;
    auto& game = Game();
    const Platform::DateTime now = Platform::UtcNow();
    constexpr CountryType home = CountryType::Iran;
    // front() and back(), here and below, need lists that are not empty, so the catalogue must
    // hold an entry of each kind for Iran.
    const EstatePtr hotel = game.GetAllResidenceEstates(home, static_cast<int>(EsateType::Hotel)).front();

    game.InsertPlayerEmployee(game.GetAllEmployees(home).back()->Id);
    game.AddPlayerBusiness(home, game.GetAllBusinesses(home).back());
    game.InsertPlayerEducation(game.GetAllEducations(home).front()->EducationId, now, false);
    game.AddPlayerAsset(home, game.GetAllPersonalItems(home).front()->Id, AssetType::PersonalItems);
    game.InsertPlayerGoodGrade(game.GetAllCharities(home).front()->Id, now);
    game.SavePlayerCountry(game.GetCountryByType(CountryType::Emirate)->Id,
                           {.isSendVisaRequest = true, .sendVisaRequestTime = now});
    // The flag stays false beside a request time, which leaves the residence asked for but not yet
    // taken.
    game.UpdatePlayer(
        {.takeResidenceEstateId = hotel->Id, .isTakeResidenceEstate = false, .residenceEstateRequestTime = now});
    game.UpdatePlayer({.takeBankAccountId = game.GetAllBankAccounts(home).front()->BankAccountId,
                       .isTakeBankAccount = false,
                       .bankAccountRequestTime = now});
    // Three of the eleven operations come from this one call; the eight others were made one by
    // one above.
    game.UpdatePlayer({.isNationalCardRequest = true,
                       .nationalCardRequestTime = now,
                       .isBirthCertificateRequest = true,
                       .birthCertificateRequestTime = now,
                       .isPassportRequest = true,
                       .passportRequestTime = now});
    Board().RefreshOperationTasks();
}

}  // namespace Testing
