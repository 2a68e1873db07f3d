// The job list and the dialogs of jobs, businesses, assets, estates and bank accounts.
#include <algorithm>

#include "play/screens/all_screens.h"
#include "support/offer_steps.h"

namespace Testing {
namespace {

using namespace Korvel;
// Lists the screens for jobs, businesses, assets, estates and bank accounts, each as a name and a
// function that brings it up. Most entries come from two builders: one opens the dearest offer as
// a new player, the other qualifies the player for the first offer and opens that. The rest
// prepare records of their own to show something already held or requested.
constexpr CountryType Iran = CountryType::Iran;

// The list must not be empty, since the largest of nothing is undefined. Of several at the same
// price, the first is returned.
template <class Record>
Record Dearest(const std::vector<Record>& offers) {
    return std::ranges::max(offers, {}, [](const Record& offer) { return offer->Price; });
}

// A new player lacks everything for it, so every hint is shown.
template <class Query>
Screen OutOfReach(std::string name, Query offers) {
    // The query is captured by value and runs only when the screen is opened, so it asks the game
    // of that test and not whatever exists while the table is built.
    return {std::move(name), [=](GameTest& game) { OpenOffer(game, *Dearest(offers())); }};
}

// Meets the documents, the level and the exact price, whatever the offer asks for.
void Qualify(const DataObject::OfferBase& offer) {
    Game().UpdatePlayer({.hasNationalCard = true, .hasBirthCertificate = true});
    Drive::SetLevel(offer.Level);
    Drive::SetCash(offer.Price);
}

template <class Query>
Screen InReach(std::string name, Query offers) {
    return {std::move(name), [=](GameTest& game) {
                Qualify(*offers().front());
                OpenOffer(game, *offers().front());
            }};
}

const auto Jobs = [] { return Game().GetAllEmployees(Iran); };
const auto Businesses = [] { return Game().GetAllBusinesses(Iran); };
const auto Items = [] { return Game().GetAllPersonalItems(Iran); };
const auto Residences = [] { return Game().GetAllResidenceEstates(Iran); };
const auto Accounts = [] { return Game().GetAllBankAccounts(Iran); };

LIST_SCREENS(Acquisition,
             {
                 {"JobList",
                  [](GameTest& game) {
                      Game().InsertPlayerEmployee(Jobs()[0]->Id);
                      // The first job is taken and the second only inserted, so the list shows
                      // both states beside jobs that are untouched.
                      Game().UpdatePlayerEmployee(Jobs()[0]->Id, {.isTake = true});
                      Game().InsertPlayerEmployee(Jobs()[1]->Id);
                      game.OpenMenuEntry("EmployeeList");
                  }},
                 InReach("Job", Jobs),
                 OutOfReach("JobOutOfReach", Jobs),
                 OutOfReach("BusinessOutOfReach", Businesses),
                 InReach("PersonalItem", Items),
                 {"PersonalItemHeld",
                  [](GameTest& game) {
                      const PersonalItemPtr item = Items().front();
                      Game().AddPlayerAsset(Iran, item->Id, item->AssetType);
                      // The asset is added first and then marked as taken; without this step it
                      // would not be shown as held.
                      Game().UpdatePlayerAsset(item->Id, item->AssetType, {.isTake = true});
                      OpenOffer(game, *item);
                  }},
                 OutOfReach("MotorcycleOutOfReach", [] { return Game().GetAllMotorcycles(Iran); }),
                 OutOfReach("CarOutOfReach", [] { return Game().GetAllCars(Iran); }),
                 OutOfReach("PremisesOutOfReach",
                            [] { return Game().GetAllEstates(Iran, static_cast<int>(EsateType::Karkhaneh)); }),
                 InReach("Residence", Residences),
                 OutOfReach("ResidenceOutOfReach", Residences),
                 OutOfReach("BankAccountOutOfReach", Accounts),
                 {"BankAccountRequested",
                  [](GameTest& game) {
                      Qualify(*Accounts().front());
                      OpenOffer(game, *Accounts().front());
                      SelectOffer(game);
                      // Requests the account and then opens it again from its row, so that the
                      // dialog is seen with the request pending.
                      TapRow(game, RowOf(*Accounts().front()));
                  }},
             });

}  // namespace
}  // namespace Testing
