// Things to own: estates, cars, motorcycles and personal items.
#include "model/records/asset.h"

#include <fmt/format.h>

#include "kit/farsi_text.h"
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
    // Shaping keeps a blank on its side of a number, so a number between two words needs one on both.
    return fmt::format("{} {} {} {}", CitySideName(), City ? City->Name : EventCityName, Area,
                       Resources::FarsiText::Metr);
}

std::string Estate::FullName() const {
    if (IsInEvent) return Name.empty() ? CityWithAreaName() : Name;
    if (Type == EsateType::MosaferKhaneh || Type == EsateType::Hotel) return Name;
    return EnumHelper::GetAttribute(Type) ? CityWithAreaName() : std::string();
}

}  // namespace Korvel::DataObject
