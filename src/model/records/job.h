// Jobs: salaried positions and the four kinds of business.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/fa.h"
#include "model/enums/assets.h"
#include "model/enums/jobs.h"
#include "model/enums/places.h"
#include "model/records/data_object.h"

namespace Korvel::DataObject {

struct JobBase : OfferBase, std::enable_shared_from_this<JobBase> {
    using OfferBase::OfferBase;

    CountryType Country{};
    int Id = 0;
    CityPtr City;
    // The income of one period at experience 1.
    std::int64_t RawIncome = 0;
    // The degrees needed. An event's world keeps them apart, so ask the facade.
    std::vector<EducationPtr> Educations;
    std::string EventName;

    int Experience = 0;
    // An accountant collects the income.
    bool IsAutoCalculateIncome = false;
    // The start of the running income cycle.
    Platform::DateTime LastCalculateIncomeTime;

    // No rule reads these.
    int MinIncomePeriod = 0;
    Platform::DateTime AutoCalculateIncomeRequestTime;
    std::int64_t AutoCalculateIncomePrice = 0;

    virtual ::Korvel::JobType JobType() const = 0;
    virtual std::string Name() const = 0;

    // The amount plus one step of this job's raw income for each level of experience above 1.
    std::int64_t GetIncome(std::int64_t income, int experience) const;
    std::int64_t Income() const { return GetIncome(RawIncome, Experience); }
    std::int64_t MonthlyIncome() const { return Income() / IncomePeriod(); }
    std::int64_t MonthlyRawIncome() const { return RawIncome / IncomePeriod(); }
    // Grows geometrically, up to what the largest bank account of the player's country holds.
    std::int64_t ExperienceLevelUpPrice() const;

    // In game months, at least 1. Experience halves it again and again.
    int IncomePeriod() const;
    int IncomeSecond() const;
    int OperationPeriod() const override;

    // The whole income cycles since the last collection: what an accountant has to collect.
    int GetElapsedIncomeCount(Platform::DateTime now) const;
    // Where the income bar starts. After a whole cycle it is full, unless an accountant keeps it turning.
    int GetStartProgressValueSecond(Platform::DateTime now) const;
    // Has the running game collect that many cycles. False when the safe is full.
    bool CalculateIncome(int count);

private:
    std::int64_t UnscaledPeriod() const;
};

struct Employee : JobBase {
    explicit Employee(bool isInEvent = false) : JobBase(isInEvent, "emoji/briefcase") {}

    EmployeeLocation LocationType{};
    EmployeeCategory Category{};
    ::Korvel::EmployeeType EmployeeType{};

    std::int64_t EventLocationId = 0;
    std::string EventLocationName;
    std::int64_t EventTypeId = 0;
    std::string EventTypeName;
    std::int64_t EventCategoryId = 0;
    std::string EventCategoryName;

    ::Korvel::JobType JobType() const override { return ::Korvel::JobType::Emploee; }
    std::string Name() const override;
    std::string LocationName() const { return TextOf(LocationType, EventLocationName); }
    std::string TypeName() const { return TextOf(EmployeeType, EventTypeName); }
    std::string CategoryName() const { return TextOf(Category, EventCategoryName); }
};

// An event's businesses are of this very class; all others are one of the four kinds below.
struct BusinessBase : JobBase {
    explicit BusinessBase(bool isInEvent = false) : JobBase(isInEvent, "emoji/department-store") {}

    ::Korvel::BusinessType BusinessType{};
    // The premises needed: in this part of City, and of at least so many square metres.
    ::Korvel::CitySide CitySide{};
    int MinEstateArea = 0;
    // The name of a business that is neither in an event nor of one of the four kinds.
    std::string StoredName;

    int EventCitySideId = 0;
    std::string EventCitySideName;
    int EventBusinessTypeId = 0;
    std::string EventBusinessTypeName;
    int EventBusinessCategoryId = 0;
    std::string EventBusinessCategoryName;
    int EventEstateTypeId = 0;
    std::string EventEstateTypeName;

    ::Korvel::JobType JobType() const override;
    std::string Name() const override { return IsInEvent ? EventName : StoredName; }
    // Unlike every other operation's, it stops at the income cycle.
    int GetTakeRequestStartProgressValueSecond() const override;

    EsateType EstateType() const;
    std::string EstateTypeName() const { return TextOf(EstateType(), EventEstateTypeName); }
    std::string CitySideName() const { return TextOf(CitySide, EventCitySideName); }
    // The premises needed, in words; the city goes on a second line when one would be too long.
    std::string EstateInformation() const;
};

// A business whose kind is fixed and whose Type is its trade.
template <class Trade, BusinessType Kind, JobType KindOfJob>
struct BusinessOfKind : BusinessBase {
    explicit BusinessOfKind(std::string picture) {
        BusinessType = Kind;
        Picture = std::move(picture);
    }

    Trade Type{};

    ::Korvel::JobType JobType() const override { return KindOfJob; }
    std::string Name() const override {
        const std::string trade = EnumHelper::GetEnumDescription(Type);
        return NamesItsPlace(Type) ? trade : Fa::JoinName({EnumHelper::GetEnumDescription(Kind), trade});
    }
};

struct CompanyBusiness : BusinessOfKind<CompanyType, BusinessType::Company, JobType::Company> {
    CompanyBusiness() : BusinessOfKind("emoji/office-building") {}
};

struct StoreBusiness : BusinessOfKind<StoreType, BusinessType::Store, JobType::Store> {
    StoreBusiness() : BusinessOfKind("emoji/convenience-store") {}
};

struct WorkshopBusiness : BusinessOfKind<WorkshopType, BusinessType::Workshop, JobType::Workshop> {
    WorkshopBusiness() : BusinessOfKind("emoji/hammer-and-wrench") {}
};

struct FactoryBusiness : BusinessOfKind<FactoryType, BusinessType::Factory, JobType::Factory> {
    FactoryBusiness() : BusinessOfKind("emoji/factory") {}
};

// Reports that experience has shortened a job's income period, given in months.
struct JobIncomePeriodReduce : DataObjectBase {
    JobPtr Job;
    int BeforIncomePeriod = 0;
    int CurrentIncomePeriod = 0;
};

}  // namespace Korvel::DataObject
