// Things to own: estates, cars, motorcycles and personal items.
#include "model/records/asset.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "kit/fa.h"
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
    return fmt::format("{} {} {}", Fa::JoinName({CitySideName(), City ? City->Name : EventCityName}), Area,
                       Resources::FarsiText::Metr);
}

std::string Estate::FullName() const {
    if (IsInEvent) return Name.empty() ? CityWithAreaName() : Name;
    if (Type == EsateType::MosaferKhaneh || Type == EsateType::Hotel) return Name;
    return EnumHelper::GetAttribute(Type) ? CityWithAreaName() : std::string();
}

namespace {

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Words by which a title names its kind without the kind's own words.
std::vector<std::string_view> OtherNames(::Korvel::PlayerPersonalItem kind) {
    using Kind = ::Korvel::PlayerPersonalItem;
    switch (kind) {
        case Kind::Mobile:
            return {"گوشی", "آیفون"};
        case Kind::HelekoopterKontroli:
            return {"بالگرد"};
        case Kind::Quadkoopter:
            return {"پهپاد"};
        case Kind::HavapeimaieShakhsi:
            return {"جت"};
        default:
            return {};
    }
}

}  // namespace

std::string PlayerPersonalItem::FullName() const {
    const std::string type = TypeName();
    std::vector<std::string_view> kindWords = IsInEvent ? std::vector<std::string_view>{} : OtherNames(Type);
    // «لوازم» and «و» name no kind by themselves.
    for (const std::string_view word : Words(type)) {
        if (word != "لوازم" && word != "و") kindWords.push_back(word);
    }
    // A title that names the kind already is said without it, also where it joins the word with its ezafe
    // («عبای زردوزی», «ست کامل غواصی», «گوشی هوشمند»).
    const bool namesKind = std::ranges::any_of(Words(Title), [&](std::string_view word) {
        return std::ranges::any_of(kindWords, [&](std::string_view kind) {
            return word == kind || (word.starts_with(kind) && word.substr(kind.size()) == "ی");
        });
    });
    return namesKind ? MediumName() : type + " - " + MediumName();
}

}  // namespace Korvel::DataObject
