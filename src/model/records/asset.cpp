// Things to own: estates, cars, motorcycles and personal items.
#include "model/records/asset.h"

#include <string_view>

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

std::string PlayerPersonalItem::FullName() const {
    const std::string type = TypeName();
    const auto firstWord = [](std::string_view text) { return text.substr(0, text.find(' ')); };
    const std::string_view opening = firstWord(Title);
    const std::string_view kind = firstWord(type);
    // The title may take the word with its ezafe («عبای زردوزی»).
    const bool repeatsType = !kind.empty() && opening.starts_with(kind) &&
                             (opening.size() == kind.size() || opening.substr(kind.size()) == "ی");
    return repeatsType ? MediumName() : type + " - " + MediumName();
}

}  // namespace Korvel::DataObject
