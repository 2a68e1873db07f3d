// What the rules silently demand of every playable world: each ready country and each event.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bot/game.h"
#include "content/survives_fa.h"
#include "kit/farsi_text.h"
#include "model/records.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "support/spelling.h"
#include "support/test_environment.h"

namespace Korvel {
namespace {

using namespace DataObject;

// The lists of the world that the facade is in.
struct World {
    explicit World(Bot::Facade& facade) : Facade(facade) { std::ranges::stable_sort(Jobs, {}, &JobBase::RawIncome); }

    std::vector<const OfferBase*> Offers() const {
        std::vector<const OfferBase*> offers;
        const auto add = [&](const auto& list) {
            for (const auto& offer : list) offers.push_back(offer.get());
        };
        add(Jobs);
        add(Degrees);
        add(Assets);
        add(Residences);
        add(Accounts);
        return offers;
    }

    int TopLevel() const { return std::ranges::max(Offers(), {}, &OfferBase::Level)->Level; }

    std::int64_t ProgressCap(int level) const {
        Player player = Facade.Player;
        player.Level = level;
        return player.MaxLevelProgressValue();
    }

    // The largest safe that a player of this level can work up to, each place being paid out of the safe before it.
    std::int64_t Capacity(int level) const {
        const bool hasCertificate = level >= PlayerDefaults().BirthCertificateRequestLevelRequirement;
        const bool hasCard = level >= PlayerDefaults().NationalCardRequestLevelRequirement;
        std::int64_t capacity = Facade.DefaultKorvelSafeCapacity();
        const auto moveTo = [&](const auto& place) {
            if (place.Level <= level && place.Price <= capacity)
                capacity = std::max(capacity, place.KorvelSafeCapacity);
        };
        for (const auto& home : Residences) {
            if ((hasCertificate || !home->IsBirthCertificateCardRequired) &&
                (hasCard || !home->IsNationalCardRequired)) {
                moveTo(*home);
            }
        }
        for (const auto& account : Accounts) {
            // An event's guests bring their papers from home.
            if ((hasCertificate && hasCard) || Facade.IsInEvent()) moveTo(*account);
        }
        return capacity;
    }

    Bot::Facade& Facade;
    CountryType Here = Facade.PlayerCountryType();
    std::vector<JobPtr> Jobs = Facade.GetAllJobs(Here);
    std::vector<EducationPtr> Degrees = Facade.GetAllEducations(Here);
    std::vector<AssetPtr> Assets = Bot::AssetsOnOffer(Facade);
    std::vector<EstatePtr> Residences = Facade.GetAllResidenceEstates(Here);
    std::vector<BankAccountPtr> Accounts = Facade.GetAllBankAccounts(Here);
    std::vector<CharityPtr> Charities = Facade.GetAllCharities(Here);
};

class Worlds : public testing::Test {
protected:
    void InEachCountry(const std::function<void(const World&)>& check) {
        for (const auto& country : game->GetAllCountries()) {
            if (!country->IsReady || country->IsEvent()) continue;
            SCOPED_TRACE(country->Code);
            if (country->Id != game->Player.Country->Id) {
                game->SavePlayerCountry(country->Id, {.isBuy = true});
                game.TravelTo(country->Id);
            }
            check(World(*game));
        }
    }

    void InEachWorld(const std::function<void(const World&)>& check) {
        InEachCountry(check);
        for (const auto& event : Bot::BuiltEvents()) {
            SCOPED_TRACE(event);
            game.EnterEvent(event);
            check(World(*game));
        }
    }

    Testing::TestEnvironment environment;
    Bot::Game game;
};

TEST_F(Worlds, TheCountriesHaveTheirPromisedSize) {
    std::map<CountryType, int> topLevels;
    InEachCountry([&](const World& world) {
        topLevels[world.Here] = world.TopLevel();
        EXPECT_GE(world.Jobs.size(), world.Here == CountryType::Iran ? 50u : 25u);
        for (const auto& kind : game->GetAllBusinessTypes()) {
            EXPECT_FALSE(game->GetAllBusinesses(world.Here, kind->Id).empty()) << kind->Name;
        }
        for (const auto kind : {EsateType::MosaferKhaneh, EsateType::Hotel, EsateType::Maskooni}) {
            EXPECT_THAT(world.Residences, testing::Contains(testing::Pointee(testing::Field(&Estate::Type, kind))));
        }
        EXPECT_FALSE(game->GetAllMotorcycles(world.Here).empty());
        EXPECT_FALSE(game->GetAllCars(world.Here).empty());
    });
    EXPECT_EQ(topLevels,
              (decltype(topLevels){{CountryType::Iran, 20}, {CountryType::Turkey, 12}, {CountryType::Emirate, 12}}));
}

// The tutorial walks the player through these first jobs.
TEST_F(Worlds, TheFirstJobsSuitANewcomer) {
    InEachWorld([&](const World& world) {
        EXPECT_EQ(game->Player.Cash, 500);
        EXPECT_EQ(game->Player.Level, 1);
        EXPECT_EQ(game->Player.TotalKorvelSafeCapacity(), 12'000);

        const auto& jobs = world.Jobs;
        ASSERT_GE(jobs.size(), 7u);
        const auto needsDegree = [&](const JobPtr& job) { return !Bot::DegreesFor(*game, job).empty(); };
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(As<Employee>(jobs[i]) && jobs[i]->Level == 1 && !needsDegree(jobs[i])) << jobs[i]->Name();
        }
        EXPECT_LE(jobs[0]->Price, 500);
        EXPECT_LE(jobs[2]->Price, 11'500);
        // By the time the second job pays: its first income, and the first job's while it was prepared and ran.
        const auto firstIncomes = 1 + (jobs[1]->OperationPeriod() + jobs[1]->IncomePeriod()) / jobs[0]->IncomePeriod();
        EXPECT_GT(jobs[2]->Price, firstIncomes * jobs[0]->RawIncome + jobs[1]->RawIncome);

        const auto comesSoon = [&](const auto& test) {
            return std::any_of(jobs.begin() + 3, jobs.begin() + 7,
                               [&](const JobPtr& job) { return As<Employee>(job) && test(job); });
        };
        EXPECT_TRUE(comesSoon([](const JobPtr& job) { return job->Level > 1; }));
        EXPECT_TRUE(comesSoon(needsDegree));
    });
}

// The home screen offers jobs in the order of their incomes, and would skip one of two that pay the same.
TEST_F(Worlds, EachLaterJobIsBetterAndWorthItsPrice) {
    InEachWorld([](const World& world) {
        for (std::size_t i = 1; i < world.Jobs.size(); ++i) {
            const JobBase& before = *world.Jobs[i - 1];
            const JobBase& job = *world.Jobs[i];
            SCOPED_TRACE(job.Id);
            EXPECT_GT(job.RawIncome, before.RawIncome);
            EXPECT_GE(job.Level, before.Level);
            EXPECT_GE(job.RawIncome * before.IncomePeriod(), before.RawIncome * job.IncomePeriod()) << "less per hour";
            EXPECT_GE(2 * job.RawIncome, job.Price) << "two incomes do not repay it";
            EXPECT_LE(job.IncomeSecond(), 10 * 3600) << "not ready after a night";
        }
    });
}

// Assets of lower levels may all be spent, and their excess lost, by the time a level begins. Its own cannot be.
TEST_F(Worlds, EachLevelsOwnAssetsFillItsCap) {
    InEachWorld([](const World& world) {
        std::map<int, std::int64_t> sums;
        for (const auto& asset : world.Assets) sums[asset->Level] += asset->Price;
        for (int level = 1; level < world.TopLevel(); ++level) {
            EXPECT_GE(sums[level], world.ProgressCap(level)) << "level " << level;
        }
    });
}

TEST_F(Worlds, EveryPriceFitsASafeOfItsLevel) {
    InEachWorld([](const World& world) {
        for (const OfferBase* offer : world.Offers()) {
            EXPECT_LE(offer->Price, world.Capacity(offer->Level)) << offer->Picture << " at level " << offer->Level;
        }
        if (!world.Charities.empty()) {
            EXPECT_GE(world.Capacity(world.TopLevel()), Tuning().PaperKorvelUnitPrice);
        }
    });
}

// An account replaces the residence's safe, and the largest one also bounds the price of experience.
TEST_F(Worlds, NoAccountHoldsLessThanAResidence) {
    InEachWorld([](const World& world) {
        ASSERT_FALSE(world.Accounts.empty());
        ASSERT_FALSE(world.Residences.empty());
        EXPECT_GE(std::ranges::min(world.Accounts, {}, &BankAccount::KorvelSafeCapacity)->KorvelSafeCapacity,
                  std::ranges::max(world.Residences, {}, &Estate::KorvelSafeCapacity)->KorvelSafeCapacity);
    });
}

TEST_F(Worlds, WhatAJobOrDegreeAsksForIsOnOfferThereByItsLevel) {
    InEachWorld([&](const World& world) {
        const auto expectOffered = [&](const std::vector<EducationPtr>& degrees, int level) {
            for (const auto& degree : degrees) {
                const auto offered = game->GetEducationById(world.Here, degree->EducationId);
                EXPECT_TRUE(offered && offered->Level <= level) << "degree " << degree->EducationId;
            }
        };
        for (const auto& job : world.Jobs) expectOffered(Bot::DegreesFor(*game, job), job->Level);
        for (const auto& degree : world.Degrees) expectOffered(degree->PrerequisiteEducations, degree->Level);
        for (const auto& charity : world.Charities) expectOffered(charity->Educations, world.TopLevel());

        for (const auto& business : game->GetAllBusinesses(world.Here)) {
            const auto housesIt = [&](const AssetPtr& asset) {
                const auto estate = As<Estate>(asset);
                return estate && estate->Level <= business->Level && estate->Area >= business->MinEstateArea &&
                       estate->TypeName() == business->EstateTypeName() &&
                       estate->City->CityId == business->City->CityId &&
                       estate->CitySideName() == business->CitySideName();
            };
            EXPECT_TRUE(std::ranges::any_of(world.Assets, housesIt)) << "business " << business->Id;
        }
    });
}

TEST_F(Worlds, EveryQuizHasTwiceTheQuestionsThatItDraws) {
    std::set<EducationQuestionCategory> subjects;
    InEachWorld([&](const World& world) {
        for (const auto& degree : world.Degrees) {
            if (!degree->HasQuestion) continue;
            SCOPED_TRACE(degree->EducationId);
            if (!degree->IsInEvent) subjects.insert(degree->QuestionCategory);
            EXPECT_GE(degree->QuestionCount, 5);
            EXPECT_LE(degree->QuestionCount, 10);
            EXPECT_LE(degree->CurrectAnswerCountToPass, degree->QuestionCount);
            Education twice = *degree;
            twice.QuestionCount *= 2;
            EXPECT_EQ(std::ssize(game->GetEducationQuizQuestions(twice)), twice.QuestionCount);
        }
    });
    EXPECT_GE(subjects.size(), 12u);
}

TEST_F(Worlds, NamesAreDistinctAndReadWellWhenShaped) {
    // Shaping keeps dashes, the blanks around an empty part of a name, and a closing full stop in their places.
    const auto expectReadable = [](const std::string& text) {
        const std::string words = std::regex_replace(text, std::regex("[- \n]+"), " ");
        EXPECT_TRUE(SurvivesFa(words.substr(0, words.find_last_not_of(" .") + 1))) << text;
    };
    InEachWorld([&](const World& world) {
        std::set<std::string> names;
        const auto expectName = [&](const std::string& name) {
            EXPECT_TRUE(names.insert(name).second) << name;
            expectReadable(name);
        };
        for (const auto& job : world.Jobs) expectName(job->Name());
        for (const auto& degree : world.Degrees) expectName(degree->Name());
        for (const auto& account : world.Accounts) expectName(account->Name());
        for (const auto& charity : world.Charities) expectReadable(charity->Description);
        for (const auto& asset : world.Assets) {
            if (!As<Estate>(asset)) expectName(asset->FullName());
        }
        for (const auto& estate : game->GetAllEstates(world.Here)) {
            for (const auto& text : {estate->Name, estate->Description, estate->City->Name}) expectReadable(text);
        }
    });
    for (const auto& achievement : game->GetAllAchievements()) {
        expectReadable(achievement->Name);
        for (const auto& level : achievement->AchievementLevels) expectReadable(level->Description);
    }
}

// Whether the name is its parts in order, each joined to the next by a blank, and one that ends in «ا» or «و» by
// «ی» and a blank: «ساعت طلای رولکس», not «ساعت طلا رولکس».
bool JoinsWithItsEzafe(std::string_view name, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    bool first = true;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!first) {
            const std::string_view before = name.substr(0, at);
            const std::string joint = before.ends_with("ا") || before.ends_with("و") ? "ی " : " ";
            if (name.substr(at, joint.size()) != joint) return false;
            at += joint.size();
        }
        if (name.substr(at, part.size()) != part) return false;
        at += part.size();
        first = false;
    }
    return at == name.size();
}

TEST_F(Worlds, EveryComposedNameTakesItsEzafe) {
    InEachCountry([&](const World& world) {
        const auto expectJoined = [](const std::string& name, const std::vector<std::string>& parts) {
            EXPECT_TRUE(JoinsWithItsEzafe(name, parts)) << name;
        };
        for (const auto& job : world.Jobs) {
            if (const auto employee = As<Employee>(job)) {
                expectJoined(employee->Name(),
                             {employee->TypeName(), employee->LocationName(), employee->CategoryName()});
            }
        }
        for (const auto& degree : world.Degrees) {
            expectJoined(degree->Name(), {degree->EducationLevelTypeName(), degree->FieldName()});
        }
        for (const auto& asset : world.Assets) {
            if (const auto item = As<DataObject::PlayerPersonalItem>(asset)) {
                expectJoined(item->MediumName(), {item->Title, item->BrandName()});
            }
            const auto vehicle = As<VehicleBase>(asset);
            if (vehicle && IsNational(vehicle->BrandType)) {
                expectJoined(vehicle->MediumName(), {vehicle->Name, vehicle->BrandName()});
            }
        }
        for (const auto& estate : game->GetAllEstates(world.Here)) {
            const std::string name = estate->CityWithAreaName();
            expectJoined(name.substr(0, name.rfind(' ', name.rfind(' ') - 1)),
                         {estate->CitySideName(), estate->City->Name});
        }
    });
}

template <class... Enums>
void AddEnumerationTexts(std::vector<std::string>& texts) {
    (std::ranges::copy(EnumHelper::GetEnumDescriptions<Enums>(), std::back_inserter(texts)), ...);
}

// The fixed texts of messages, dialogs and screens as the code writes them: every string literal with a Persian letter.
void AddFixedTexts(std::vector<std::string>& texts) {
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    const auto isPersian = [](const std::string& text) {
        return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xD8 && byte <= 0xDB; });
    };
    const std::filesystem::path source = std::filesystem::path(VELMORA_SOURCE_ASSETS).parent_path() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        const std::string code = Platform::ReadFile(entry.path());
        for (auto match = std::sregex_iterator(code.begin(), code.end(), literal); match != std::sregex_iterator();
             ++match) {
            if (isPersian((*match)[1].str())) texts.push_back((*match)[1].str());
        }
    }
}

void AddQuizTexts(std::vector<std::string>& texts) {
    const auto questions =
        nlohmann::json::parse(Platform::ReadFile(Platform::ExecutableFolder() / "assets/Questions.json"));
    for (const auto& question : questions.at("Questions")) {
        texts.push_back(question.at("Title"));
        for (const auto& answer : question.at("Answers")) texts.push_back(answer.at("Title"));
    }
}

// Words that describe a thing rather than name its maker, which Persian sets after the thing.
constexpr std::string_view Adjectives[] = {"ایرانی", "عربی", "ترک", "چینی", "سفارشی", "های‌کپی"};

// Words that name the place of a business by themselves.
constexpr std::string_view Places[] = {"فروشگاه", "مرکز خرید", "سوپرمارکت", "مک‌دونالد",
                                       "مغازه",   "شرکت",      "کارگاه",    "کارخانه"};

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Every name and word that the lists, dialogs, notifications and the share text are made of, as the player reads it.
TEST_F(Worlds, EveryTextIsSpeltOneWay) {
    std::vector<std::string> texts;
    AddEnumerationTexts<AchievementType, AssetType, BankAccountType, BankType, BrandType, BusinessType, CharityName,
                        CharityType, CitySide, CompanyType, CountryType, EducationField, EducationInstitution,
                        EducationLevelCategory, EducationLevelType, EducationQuestionCategory, EmployeeCategory,
                        EmployeeLocation, EmployeeType, EsateType, FactoryType, GenderType, IranState, MenuItemType,
                        MiniGameType, NumberType, PlayerCardType, ::Korvel::PlayerPersonalItem, PlayerResidenceType,
                        StoreType, TaskOperationType, ViewType, WorkshopType>(texts);
    AddFixedTexts(texts);
    AddQuizTexts(texts);
    InEachWorld([&](const World& world) {
        for (const auto& job : world.Jobs) texts.push_back(job->Name());
        for (const auto& business : game->GetAllBusinesses(world.Here)) {
            texts.push_back(business->EstateInformation());
            // A chain store or a mall is no single shop: the kind before a trade that names the place names two.
            const std::string kind = EnumHelper::GetEnumDescription(business->BusinessType) + " ";
            const std::string name = business->Name();
            for (const std::string_view place : Places) {
                EXPECT_FALSE(name.starts_with(kind) && name.compare(kind.size(), place.size(), place) == 0)
                    << name << ": the kind repeats the trade";
            }
        }
        for (const auto& degree : world.Degrees) {
            texts.insert(texts.end(), {degree->Name(), degree->InstitutionName(), degree->QuestionCategoryFaName()});
        }
        for (const auto& asset : world.Assets) {
            texts.push_back(asset->FullName());
            // «گازی قدیمی ایرانی», not «ایرانی گازی قدیمی».
            const std::string name = asset->FullName();
            const std::size_t dash = name.find(" - ");
            const std::vector<std::string> words = Words(dash == std::string::npos ? name : name.substr(dash + 3));
            EXPECT_FALSE(!words.empty() && std::ranges::find(Adjectives, words.front()) != std::end(Adjectives))
                << name << ": an adjective before its noun";
            // Nor a word of the kind again in the title, as «هواپیمای شخصی - جت شخصی».
            const auto item = As<DataObject::PlayerPersonalItem>(asset);
            const auto vehicle = As<VehicleBase>(asset);
            const std::vector<std::string> title = Words(item ? item->Title : vehicle ? vehicle->Name : "");
            for (const std::string& word : Words(dash == std::string::npos ? "" : name.substr(0, dash))) {
                EXPECT_FALSE(std::ranges::find(title, word) != title.end()) << name << ": «" << word << "» twice";
            }
        }
        for (const auto& estate : game->GetAllEstates(world.Here)) {
            texts.insert(texts.end(), {estate->FullName(), estate->Description});
        }
        for (const auto& account : world.Accounts) texts.push_back(account->Name());
        for (const auto& charity : world.Charities) {
            texts.insert(texts.end(), {charity->DisplayName(), charity->TypeName(), charity->Description});
        }
    });
    for (const auto& achievement : game->GetAllAchievements()) {
        texts.push_back(achievement->Name);
        for (const auto& level : achievement->AchievementLevels) texts.push_back(level->Description);
    }
    namespace FarsiText = Resources::FarsiText;
    texts.insert(texts.end(), {FarsiText::MamooriatAnjamShod, FarsiText::GameOpenNotificationMessage_1,
                               FarsiText::GameOpenNotificationMessage_2, FarsiText::GameOpenNotificationMessage_3,
                               FarsiText::ShareOnTelegramText()});
    for (const std::string& text : texts) {
        for (const std::string& fault : Testing::SpellingFaults(text)) ADD_FAILURE() << text << ": " << fault;
        // A kind before the dash, then a title that opens with the same word, as «کلاه - کلاه
        // لبه‌دار».
        if (const auto dash = text.find(" - "); dash != std::string::npos) {
            const std::string kind = text.substr(0, text.find(' '));
            EXPECT_FALSE(text.compare(dash + 3, kind.size(), kind) == 0) << text << ": the kind twice";
        }
    }
}

// A home that costs less than a car of its level, or a shop that costs less than the cheapest car, is absurd as a
// purchase, so it says that its price buys a lease. An event's estates carry no kind of ours, so only the countries
// are held to it.
TEST_F(Worlds, AHomeOrShopCheaperThanACarIsALease) {
    InEachCountry([&](const World& world) {
        const auto cars = game->GetAllCars(world.Here);
        ASSERT_FALSE(cars.empty());
        const std::int64_t cheapestCar = std::ranges::min(cars, {}, &Car::Price)->Price;
        for (const auto& estate : game->GetAllEstates(world.Here)) {
            std::int64_t least = 0;
            if (estate->Type == EsateType::Maghazeh) least = cheapestCar + 1;
            if (estate->Type == EsateType::Maskooni) {
                for (const auto& car : cars) {
                    if (car->Level <= estate->Level) least = std::max(least, car->Price);
                }
            }
            const std::string words = estate->Name + " " + estate->Description;
            const bool isLease = words.find("اجاره") != std::string::npos || words.find("رهن") != std::string::npos;
            EXPECT_TRUE(estate->Price >= least || isLease) << "estate " << estate->Id;
        }
    });
}

// What a price can buy depends on the kind of estate. A home costs at least the dearest car of its level, a workshop or
// factory more than the cheapest car, and a shop or office that too and, for each metre, at least what a year's lease
// of a home costs there, since buying costs many years of rent. A guest house or hotel sells a stay by its kind.
// Cheaper than that, the estate says that it is a lease.
TEST_F(Worlds, EveryEstateCheaperThanItsKindBuysIsALease) {
    const auto isLease = [](const Estate& estate) {
        const std::string words = estate.Name + " " + estate.Description;
        return words.find("اجاره") != std::string::npos || words.find("رهن") != std::string::npos;
    };
    InEachCountry([&](const World& world) {
        const auto cars = game->GetAllCars(world.Here);
        ASSERT_FALSE(cars.empty());
        const std::int64_t cheapestCar = std::ranges::min(cars, {}, &Car::Price)->Price;
        const auto estates = game->GetAllEstates(world.Here);
        double homeLeasePerMetre = 0;
        for (const auto& estate : estates) {
            if (estate->Type == EsateType::Maskooni && isLease(*estate))
                homeLeasePerMetre = std::max(homeLeasePerMetre, static_cast<double>(estate->Price) / estate->Area);
        }
        for (const auto& estate : estates) {
            bool buysIt = true;
            switch (estate->Type) {
                case EsateType::Maskooni:
                    for (const auto& car : cars) {
                        if (car->Level <= estate->Level) buysIt = buysIt && estate->Price >= car->Price;
                    }
                    break;
                case EsateType::Edari:
                case EsateType::Maghazeh:
                    buysIt = estate->Price >= homeLeasePerMetre * estate->Area;
                    [[fallthrough]];
                case EsateType::Kargah:
                case EsateType::Karkhaneh:
                    buysIt = buysIt && estate->Price > cheapestCar;
                    break;
                case EsateType::MosaferKhaneh:
                case EsateType::Hotel:
                    break;
            }
            EXPECT_TRUE(buysIt || isLease(*estate)) << "estate " << estate->Id << ", " << estate->FullName();
        }
    });
}

// The order of prices that a reader knows, in each country. A car of a later level costs no less than one of an
// earlier level, a motorcycle less than the dearest car of its level or below (or the cheapest car), and a personal
// item less than the cheapest car unless it is jewellery, a carpet or a painting, a watch of a great house, a jet or a
// boat.
TEST_F(Worlds, PricesKeepTheOrderAReaderKnows) {
    const std::set<::Korvel::PlayerPersonalItem> treasures{
        ::Korvel::PlayerPersonalItem::Gooshvareh, ::Korvel::PlayerPersonalItem::Gardanband,
        ::Korvel::PlayerPersonalItem::Angoshtar,  ::Korvel::PlayerPersonalItem::Dasband,
        ::Korvel::PlayerPersonalItem::Farsh,      ::Korvel::PlayerPersonalItem::TabloNaghashi,
        ::Korvel::PlayerPersonalItem::JetSki,     ::Korvel::PlayerPersonalItem::HavapeimaieShakhsi};
    const std::set<BrandType> greatWatchmakers{BrandType::Rolex, BrandType::PatekPhilip};
    InEachCountry([&](const World& world) {
        const auto cars = game->GetAllCars(world.Here);
        ASSERT_FALSE(cars.empty());
        const std::int64_t cheapestCar = std::ranges::min(cars, {}, &Car::Price)->Price;
        for (const auto& earlier : cars) {
            for (const auto& later : cars) {
                if (earlier->Level < later->Level) {
                    EXPECT_LE(earlier->Price, later->Price)
                        << earlier->MediumName() << " above " << later->MediumName();
                }
            }
        }
        for (const auto& motorcycle : game->GetAllMotorcycles(world.Here)) {
            std::int64_t dearestCar = 0;
            for (const auto& car : cars) {
                if (car->Level <= motorcycle->Level) dearestCar = std::max(dearestCar, car->Price);
            }
            EXPECT_LT(motorcycle->Price, dearestCar > 0 ? dearestCar : cheapestCar) << motorcycle->MediumName();
        }
        for (const auto& item : game->GetAllPersonalItems(world.Here)) {
            const bool isTreasure =
                treasures.contains(item->Type) ||
                (item->Type == ::Korvel::PlayerPersonalItem::Saat && greatWatchmakers.contains(item->Brand));
            if (!isTreasure) {
                EXPECT_LT(item->Price, cheapestCar) << item->FullName();
            }
        }
    });
}

// Read after a title, these name no maker but look like part of the name.
TEST_F(Worlds, EveryBrandIsAMaker) {
    const std::set<BrandType> notMakers{BrandType::Motefareghe, BrandType::Trex,      BrandType::Max,
                                        BrandType::Zizi,        BrandType::HigthCopy, BrandType::Sefareshi};
    InEachCountry([&](const World& world) {
        for (const auto& asset : world.Assets) {
            const auto item = As<DataObject::PlayerPersonalItem>(asset);
            const auto vehicle = As<VehicleBase>(asset);
            if (!item && !vehicle) continue;
            EXPECT_FALSE(notMakers.contains(item ? item->Brand : vehicle->BrandType)) << asset->FullName();
        }
    });
}

TEST_F(Worlds, EveryPictureIsPackaged) {
    std::set<std::string> pictures{game.Catalogue.EventPlayerWinnerBackgroundSprite};
    InEachWorld([&](const World& world) {
        for (const OfferBase* offer : world.Offers()) pictures.insert(offer->Picture);
        for (const auto& charity : world.Charities) pictures.insert(charity->Icon);
    });
    for (const auto& country : game->GetAllCountries()) pictures.insert(country->Flag);
    for (const auto& achievement : game->GetAllAchievements()) pictures.insert(achievement->Picture);
    for (const auto& avatar : game.Catalogue.PlayerAvatarSprites) pictures.insert(avatar.AvatarSprite);
    for (const auto& card : game.Catalogue.MiniGameImageGuessImages) pictures.insert(card.Sprite);
    for (const auto& picture : pictures) {
        EXPECT_NO_THROW(Platform::LoadPicture(picture, environment.Environment.AssetFolder, 16, 16)) << picture;
    }
}

TEST_F(Worlds, EveryVisaCanBePaidForAtHomeWithDegreesFromElsewhere) {
    const World home(*game);
    for (const auto& country : game->GetAllCountries()) {
        SCOPED_TRACE(country->Code);
        EXPECT_LE(country->UnlockGoldCount, Tuning().MaxOperationGoldCount);
        EXPECT_LE(country->Level, home.TopLevel());
        EXPECT_LE(country->VisaPrice, home.Capacity(country->Level));
        for (const auto& degree : country->PreRequestEducations) EXPECT_NE(degree->Country->Type, country->Type);
    }
    EXPECT_FALSE(game->GetCountryByType(CountryType::Turkey)->IsVisaRequirement);
    const auto emirates = game->GetCountryByType(CountryType::Emirate);
    EXPECT_TRUE(emirates->IsVisaRequirement && !emirates->PreRequestEducations.empty());
}

}  // namespace
}  // namespace Korvel
