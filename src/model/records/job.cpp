// Jobs: salaried positions and the four kinds of business.
#include "model/records/job.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "kit/fa.h"
#include "kit/farsi_text.h"
#include "model/records/country.h"
#include "model/records/game_state.h"
#include "model/records/periods.h"
#include "model/records/tuning.h"
#include "model/saturating.h"

namespace Korvel::DataObject {
namespace {

// Derives a job's pay, cycle length and progress from its raw income, price, level and experience.
// UnscaledPeriod feeds both IncomePeriod and OperationPeriod, and the elapsed time since
// LastCalculateIncomeTime is then measured in cycles of IncomeSecond. CalculateIncome and
// ExperienceLevelUpPrice go through GameState::Current(), which throws unless a game is installed.
constexpr int LongestEstateInformationLine = 26;

// What one level of experience adds to an amount. Players' incomes depend on the product being single-precision.
std::int64_t ExperienceStep(std::int64_t amount) {
    return Saturating::Round(Tuning().JobIncomeExperienceFactor * static_cast<float>(amount));
}

// Counts from UTF-8 by skipping continuation bytes. A Persian letter of two bytes counts 1; an
// emoji of four bytes counts 2, being a surrogate pair.
int Utf16Length(const std::string& text) {
    int length = 0;
    for (const unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

}  // namespace

// Linear: the step comes from RawIncome whatever income is passed, so experience 4 adds three
// equal steps.
std::int64_t JobBase::GetIncome(std::int64_t income, int experience) const {
    if (experience < 2) return income;
    return Saturating::Add(income, Saturating::Multiply(experience - 1, ExperienceStep(RawIncome)));
}

std::int64_t JobBase::ExperienceLevelUpPrice() const {
    const GameState& game = GameState::Current();
    const std::int64_t cap = game.GetMaxKorvelSafeCapacity(game.PlayerCountryType());
    std::int64_t price = RawIncome;
    // Each step is taken from the price reached so far. If the factor were 0.1, a raw income of
    // 1000 at experience 3 would give 1100, then 1210.
    for (int level = 1; level < Experience && price < cap; ++level) {
        const std::int64_t step = ExperienceStep(price);
        // Once a step rounds to 0 the price can't grow any more, so the remaining levels are
        // skipped.
        if (step == 0) break;
        price = Saturating::Add(price, step);
    }
    return std::min(price, cap);
}

std::int64_t JobBase::UnscaledPeriod() const {
    return Saturating::Multiply(Periods::FromPrice(Price), Level);
}

int JobBase::IncomePeriod() const {
    // If the factor were 5, experience 12 would give 2 halvings and turn 40 months into 10. The
    // clamp keeps the shift defined, which for 64 bits means a count from 0 to 63.
    const int halvings = std::clamp(Experience / Tuning().JobExperienceIncomePeriodFactor, 0, 63);
    // MonthlyIncome and MonthlyRawIncome divide by this, so it must not reach 0.
    return std::max(1, Saturating::ToInt(UnscaledPeriod() >> halvings));
}

int JobBase::IncomeSecond() const {
    return Periods::ToSeconds(IncomePeriod());
}

int JobBase::OperationPeriod() const {
    return Periods::Scale(UnscaledPeriod(), OperationFactor);
}

int JobBase::GetElapsedIncomeCount(Platform::DateTime now) const {
    return std::max(0, Saturating::ToInt(Periods::SecondsBetween(LastCalculateIncomeTime, now) / IncomeSecond()));
}

int JobBase::GetStartProgressValueSecond(Platform::DateTime now) const {
    const int cycle = IncomeSecond();
    const std::int64_t elapsed = Periods::SecondsBetween(LastCalculateIncomeTime, now);
    // Must come before the remainder, which falls back to 0 at a full cycle. With a cycle of 60
    // and 150 elapsed, this gives 60, or 30 with an accountant.
    if (elapsed >= cycle && !IsAutoCalculateIncome) return cycle;
    return static_cast<int>(elapsed % cycle);
}

bool JobBase::CalculateIncome(int count) {
    // The job must already be owned by a shared_ptr, or shared_from_this throws std::bad_weak_ptr.
    return GameState::Current().CalculateIncomeByType(shared_from_this(), count);
}

std::string Employee::Name() const {
    if (IsInEvent) return EventName;
    // A Khali part has no text, and leaves no blank behind.
    return Fa::JoinName({TypeName(), LocationName(), CategoryName()});
}

JobType BusinessBase::JobType() const {
    return IsInEvent ? ::Korvel::JobType::EventBusiness : ::Korvel::JobType::Company;
}

int BusinessBase::GetTakeRequestStartProgressValueSecond() const {
    return Periods::Progress(TakeRequestTime, IncomeSecond());
}

EsateType BusinessBase::EstateType() const {
    switch (BusinessType) {
        case ::Korvel::BusinessType::Store:
            return EsateType::Maghazeh;
        case ::Korvel::BusinessType::Workshop:
            return EsateType::Kargah;
        case ::Korvel::BusinessType::Factory:
            return EsateType::Karkhaneh;
        default:
            return EsateType::Edari;
    }
}

std::string BusinessBase::EstateInformation() const {
    const std::string premises =
        fmt::format(" {} {} {} {}", MinEstateArea, Resources::FarsiText::Metr, EstateTypeName(), CitySideName());
    const std::string city = City ? City->Name : std::string();
    // The 1 is the separating blank. Premises of 20 units, leading blank included, and a city of 5
    // make 26 and fit; a city of 6 doesn't.
    const bool fits = Utf16Length(premises) + 1 + Utf16Length(city) <= LongestEstateInformationLine;
    return premises + (fits ? " " : "\n") + city;
}

}  // namespace Korvel::DataObject
