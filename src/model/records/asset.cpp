// Things to own: estates, cars, motorcycles and personal items.
#include "model/records/asset.h"

#include <fmt/format.h>

#include "model/records/country.h"
#include "model/records/periods.h"
#include "model/saturating.h"

namespace Korvel::DataObject {

int Estate::OperationPeriod() const {
    return Periods::Scale(Saturating::Multiply(Periods::FromPrice(Price), IsResidential ? Level : 1), OperationFactor);
}

int Estate::GetStartProgressValueSecond(Platform::DateTime requestTime) const {
    return Periods::Progress(requestTime, OperationSecond());
}

std::string Estate::CityWithAreaName() const {
    return fmt::format("{} {} {} متر", CitySideName(), City ? City->Name : EventCityName, Area);
}

std::string Estate::FullName() const {
    if (IsInEvent) return Name.empty() ? CityWithAreaName() : Name;
    if (Type == EsateType::MosaferKhaneh || Type == EsateType::Hotel) return Name;
    return EnumHelper::GetAttribute(Type) ? CityWithAreaName() : std::string();
}

}  // namespace Korvel::DataObject
