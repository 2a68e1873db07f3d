// The purchase dialogs, as far as they decide what a player may do.
#include "bot/wishes.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <fmt/format.h>

#include "model/records.h"
#include "platform/environment.h"

namespace Bot {
namespace {

using namespace Korvel;
using Platform::UtcNow;

// Lists what can be bought or requested where the player is, each as a Wish that knows when it is
// allowed, how to ask for it and whether it has arrived. Build asks the facade for the offers and
// the Add methods turn them into wishes. The bot spends in list order and saves up for the first
// allowed wish that it cannot yet pay, so the order matters as much as the content. The closures
// look at the live game at each call and refer to the present facade, so a list must not be used
// after the next journey.
class WishList {
public:
    explicit WishList(Game& game) : game_(game), facade_(*game), player_(game->Player) {}

    // Puts documents, accounts and residences first whatever their level, then jobs, assets and
    // degrees by level, then journeys and charities. It moves the list out, so a builder serves
    // for one call.
    std::vector<Wish> Build() {
        const CountryType here = facade_.PlayerCountryType();
        AddDocuments();
        for (const auto& account : facade_.GetAllBankAccounts(here)) AddAccount(account);
        for (const auto& residence : facade_.GetAllResidenceEstates(here)) AddResidence(residence);

        // Marks the end of the urgent wishes, which the sort by level below must leave in front.
        const auto urgentCount = std::ssize(wishes_);
        auto jobs = facade_.GetAllJobs(here);
        std::ranges::stable_sort(jobs, {}, &DataObject::JobBase::RawIncome);
        for (const auto& job : jobs) AddJob(job);
        // The dearest take longest to arrive, so they are ordered first.
        auto assets = AssetsOnOffer(facade_);
        std::ranges::stable_sort(assets, std::greater{}, &DataObject::AssetsBase::Price);
        for (const auto& asset : assets) AddAsset(asset);
        for (const auto& degree : facade_.GetAllEducations(here)) AddDegree(degree);
        // Being stable, the sort keeps the earlier order within a level: jobs by rising income,
        // then assets from the dearest down, then degrees.
        std::ranges::stable_sort(wishes_.begin() + urgentCount, wishes_.end(), {}, &Wish::Level);

        // The passport and the charities have level 0, and would come before the jobs if they were
        // added ahead of the sort.
        if (here == CountryType::Iran) AddJourneys();
        for (const auto& charity : facade_.GetAllCharities(here)) AddCharity(charity);
        return std::move(wishes_);
    }

private:
    // The wishes outlive this builder, so they capture the game and never `this`.
    Wish& Add(std::string name, int level, std::int64_t price = 0) {
        // The reference holds only until the next Add, which may move the whole vector, so each
        // caller completes its wish before adding another.
        return wishes_.emplace_back(Wish{.Name = std::move(name), .Level = level, .Price = price});
    }

    // True when the player has every one of the degrees, and so for an empty list. A degree that
    // is recorded without IsTake does not count.
    static bool Holds(const Facade& facade, const std::vector<EducationPtr>& degrees) {
        const auto held = facade.GetAllPlayerEducations({});
        return std::ranges::all_of(degrees, [&](const EducationPtr& degree) {
            return std::ranges::any_of(
                held, [&](const EducationPtr& own) { return own->EducationId == degree->EducationId && own->IsTake; });
        });
    }

    // Null when the player does not have the job.
    static JobPtr HeldJob(const Facade& facade, int id) {
        const auto jobs = facade.GetAllPlayerJobs({}, true);
        const auto found = std::ranges::find(jobs, id, &DataObject::JobBase::Id);
        return found == jobs.end() ? nullptr : *found;
    }

    // The update comes as a function, not as a value, so that UtcNow is read when the bot asks for
    // the document and not when the list is built. The member pointer lets one closure serve for
    // each card's flag.
    Wish& AddDocument(std::string name, int level, PlayerCardType card, bool DataObject::Player::*isHeld,
                      std::function<PlayerUpdate()> request) {
        Wish& wish = Add(std::move(name), level);
        // The builder's game_ is itself a reference, so this capture binds to the game and stays
        // valid once the builder is gone. The same goes for facade_ and player_ in the other
        // wishes.
        wish.Request = [&game = game_, card, request = std::move(request)] {
            game->UpdatePlayer(request());
            game.Hub.RequestPlayerCard(card);
        };
        wish.IsGranted = [&player = player_, isHeld] { return player.*isHeld; };
        return wish;
    }

    void AddDocuments() {
        // Documents already held are left out, as they may be when a later stay builds its list.
        if (!player_.HasBirthCertificate) {
            AddDocument("birth certificate", PlayerDefaults().BirthCertificateRequestLevelRequirement,
                        PlayerCardType::BirthCertificate, &DataObject::Player::HasBirthCertificate, [] {
                            return PlayerUpdate{.isBirthCertificateRequest = true,
                                                .birthCertificateRequestTime = UtcNow()};
                        });
        }
        if (!player_.HasNationalCard) {
            AddDocument("national card", PlayerDefaults().NationalCardRequestLevelRequirement,
                        PlayerCardType::NationalCard, &DataObject::Player::HasNationalCard, [] {
                            return PlayerUpdate{.isNationalCardRequest = true, .nationalCardRequestTime = UtcNow()};
                        });
        }
    }

    // A request replaces a pending one, so the bot moves up one account and one residence at a time.
    void AddAccount(const BankAccountPtr& account) {
        const int id = account->BankAccountId;
        Wish& wish = Add(fmt::format("bank account {}", id), account->Level, account->Price);
        wish.IsAllowed = [&player = player_] {
            return player.HasBirthCertificate && player.HasNationalCard && !player.TakeBankAccount;
        };
        // The bank only wants to see the price.
        wish.Request = [&facade = facade_, id] {
            facade.UpdatePlayer(
                {.takeBankAccountId = id, .isTakeBankAccount = false, .bankAccountRequestTime = UtcNow()});
        };
        // Only the present account matches, so this wish must be struck off before another account
        // takes its place. CollectOperations does so at each look, before Spend can ask for the
        // next one.
        wish.IsGranted = [&player = player_, id] {
            return player.BankAccount && player.BankAccount->BankAccountId == id;
        };
    }

    // A paper matters only when the estate asks for it.
    static bool HasPapersFor(const DataObject::Player& player, const DataObject::Estate& estate) {
        return (player.HasBirthCertificate || !estate.IsBirthCertificateCardRequired) &&
               (player.HasNationalCard || !estate.IsNationalCardRequired);
    }

    void AddResidence(const EstatePtr& estate) {
        Wish& wish = Add(fmt::format("residence {}", estate->Id), estate->Level, estate->Price);
        wish.IsAllowed = [&player = player_, estate] {
            return HasPapersFor(player, *estate) && !player.TakeResidenceEstate;
        };
        wish.Request = [&facade = facade_, estate] {
            facade.UpdatePlayer({.takeResidenceEstateId = estate->Id,
                                 .isTakeResidenceEstate = false,
                                 .residenceEstateRequestTime = UtcNow()});
            // The price is paid on asking, not on moving in. The result needs no test, since Spend
            // has just compared the price with the cash.
            facade.SetPlayerCost(estate->Price);
        };
        wish.IsGranted = [&player = player_, estate] {
            return player.ResidenceEstate && player.ResidenceEstate->Id == estate->Id;
        };
    }

    void AddJob(const JobPtr& job) {
        // Null for an employee's job; this decides both whether an estate is needed and how the
        // job is recorded.
        const auto business = As<DataObject::BusinessBase>(job);
        Wish& wish = Add(fmt::format("job {}", job->Id), job->Level, job->Price);
        // The degrees asked for are looked up once, but what the player holds is checked at each
        // call. Until the degrees and a business's estate are there, Spend passes over the job and
        // goes on to later wishes.
        wish.IsAllowed = [&facade = facade_, business, degrees = DegreesFor(facade_, job)] {
            return Holds(facade, degrees) && (!business || facade.PlayerHasBusinessEstate(*business));
        };
        wish.Request = [&facade = facade_, job, business] {
            facade.SetPlayerCost(job->Price);
            if (business) {
                facade.AddPlayerBusiness(facade.PlayerCountryType(), business);
            } else {
                facade.InsertPlayerEmployee(job->Id);
            }
        };
        wish.IsGranted = [&facade = facade_, job] { return HeldJob(facade, job->Id) != nullptr; };
    }

    void AddAsset(const AssetPtr& asset) {
        Wish& wish = Add(fmt::format("asset {} ({})", asset->Id, asset->FullName()), asset->Level, asset->Price);
        // Of the assets, only estates ask for papers.
        if (const auto estate = As<DataObject::Estate>(asset)) {
            wish.IsAllowed = [&player = player_, estate] { return HasPapersFor(player, *estate); };
        }
        wish.Request = [&facade = facade_, asset] {
            facade.AddPlayerAsset(facade.PlayerCountryType(), asset->Id, asset->AssetType);
            facade.SetPlayerCost(asset->Price);
        };
        // A record of the asset is not enough: it counts as arrived only once IsTake is set.
        wish.IsGranted = [&facade = facade_, asset] {
            const auto held = facade.GetIsPlayerHasAsset({}, asset->Id, asset->AssetType);
            return held && held->IsTake;
        };
    }

    // The bot knows every answer, but a quiz with too few questions cannot be passed.
    void AddDegree(const EducationPtr& degree) {
        Wish& wish = Add(fmt::format("degree {}", degree->EducationId), degree->Level, degree->Price);
        // With five questions and seven right answers needed, canPass is false for good: the
        // degree is never requested and ends among what is missing.
        const bool canPass = !degree->HasQuestion ||
                             std::ssize(facade_.GetEducationQuizQuestions(*degree)) >= degree->CurrectAnswerCountToPass;
        wish.IsAllowed = [&facade = facade_, degree, canPass] {
            return canPass && Holds(facade, degree->PrerequisiteEducations);
        };
        wish.Request = [&game = game_, degree] {
            game->SetPlayerCost(degree->Price);
            game->InsertPlayerEducation(degree->EducationId, UtcNow(), false);
            game.Hub.TakeEducationDegree(degree);
        };
        wish.IsGranted = [&facade = facade_, degree] { return Holds(facade, {degree}); };
    }

    // Finds the country anew, so that the wishes see its present state and not that of the record
    // they captured. The id must be one that GetAllCountries lists, as the result of the search is
    // used untested.
    static CountryPtr StandingIn(const Facade& facade, int countryId) {
        const auto countries = facade.GetAllCountries();
        return *std::ranges::find(countries, countryId, &DataObject::Country::Id);
    }

    // The wishes form a chain: unlocking a country opens the passport, and a visa needs the
    // passport and its own country unlocked. Countries without a visa requirement get no visa
    // wish, which agrees with MayTravelTo.
    void AddJourneys() {
        for (const auto& country : facade_.GetAllCountries()) {
            if (!country->IsReady || !country->IsVisible || country->Id == player_.Country->Id) continue;
            AddUnlock(country);
            if (country->IsVisaRequirement) AddVisa(country);
        }
        // Its button is on the rows of unlocked countries.
        AddDocument("passport", 0, PlayerCardType::Passport, &DataObject::Player::HasPassport, [] {
            return PlayerUpdate{.isPassportRequest = true, .passportRequestTime = UtcNow()};
        }).IsAllowed = [&facade = facade_] {
            return std::ranges::any_of(facade.GetAllPlayerCountries(), &DataObject::Country::IsBuy);
        };
    }

    void AddUnlock(const CountryPtr& country) {
        Wish& wish = Add(fmt::format("country {}", country->Code), country->Level);
        // Spend compares prices with cash alone, so the price stays 0 and the gold is checked
        // here. Accountants are paid from the same gold, so a country may have to wait for more
        // rewards.
        wish.IsAllowed = [&player = player_, country] { return player.GoldCount >= country->UnlockGoldCount; };
        wish.Request = [&facade = facade_, country] {
            facade.AddPlayerGold(-country->UnlockGoldCount);
            facade.SavePlayerCountry(country->Id, {.isBuy = true});
        };
        wish.IsGranted = [&facade = facade_, country] { return StandingIn(facade, country->Id)->IsBuy; };
    }

    void AddVisa(const CountryPtr& country) {
        Wish& wish = Add(fmt::format("visa {}", country->Code), country->Level, country->VisaPrice);
        wish.IsAllowed = [&facade = facade_, country] {
            return facade.Player.HasPassport && StandingIn(facade, country->Id)->IsBuy &&
                   Holds(facade, country->PreRequestEducations);
        };
        wish.Request = [&facade = facade_, country] {
            facade.SavePlayerCountry(country->Id, {.isSendVisaRequest = true, .sendVisaRequestTime = UtcNow()});
            facade.SetPlayerCost(country->VisaPrice);
        };
        wish.IsGranted = [&facade = facade_, country] { return StandingIn(facade, country->Id)->HasVisa; };
    }

    // Its paper cash is bought unit by unit, since the whole sum need not fit the safe. All of it goes into the
    // support, and the charities come one after another, so that none spends what was saved for another.
    void AddCharity(const CharityPtr& charity) {
        // Copies the sum before this charity's own grades are added. With charities of 2 and 3
        // grades, the first waits for a count of 0 and is granted at 2, the second waits for 2 and
        // is granted at 5.
        const auto isNext = [&facade = facade_, goodGrades = goodGrades_] {
            return facade.Player.GoodGradeCount == goodGrades;
        };
        goodGrades_ += charity->GoodGradeCount;

        // A charity that needs three units gets three wishes at the unit price, so the safe has to
        // hold only one price at a time.
        for (int unit = 0; unit < charity->PaperKorvelCount; ++unit) {
            Wish& paper = Add(fmt::format("paper cash for charity {}", charity->Id), 0, Tuning().PaperKorvelUnitPrice);
            paper.IsAllowed = [&facade = facade_, charity, isNext] {
                return isNext() && Holds(facade, charity->Educations);
            };
            paper.Request = [&facade = facade_] { facade.SetPlayerPaperKorvel(1); };
            // There is no delivery to wait for, so the next look strikes the unit off.
            paper.IsGranted = [] { return true; };
        }
        Wish& wish = Add(fmt::format("charity {}", charity->Id), 0);
        wish.IsAllowed = [&facade = facade_, charity, isNext] {
            // The paper cash is counted afresh, so the support can follow in the same round of
            // spending as the last unit. Each of the accountant jobs must be held and have its
            // accountant; a charity that lists none passes this test.
            return isNext() && facade.Player.PaperKorvelCount >= charity->PaperKorvelCount &&
                   Holds(facade, charity->Educations) &&
                   std::ranges::all_of(charity->AccountantJobs, [&](const JobPtr& job) {
                       const auto held = HeldJob(facade, job->Id);
                       return held && held->IsAutoCalculateIncome;
                   });
        };
        wish.Request = [&facade = facade_, charity] { facade.AddGoodGradeSupport(*charity); };
        // By now the sum includes this charity. It is a plain number of the builder, so it is
        // copied, unlike the references.
        wish.IsGranted = [&player = player_, goodGrades = goodGrades_] { return player.GoodGradeCount >= goodGrades; };
    }

    Game& game_;
    Facade& facade_;
    // Refers to the player inside the facade, so levels, cash and papers are always the current
    // ones.
    const DataObject::Player& player_;
    std::vector<Wish> wishes_;
    // What the charities listed so far give together.
    int goodGrades_ = 0;
};

}  // namespace

std::vector<Wish> WishesOf(Game& game) {
    return WishList(game).Build();
}

}  // namespace Bot
