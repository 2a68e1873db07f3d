// Degrees, licences and permits.
#include "model/records/education.h"

#include <fmt/format.h>

#include "model/records/country.h"
#include "model/records/tuning.h"
#include "model/saturating.h"

namespace Korvel::DataObject {

std::string Education::Name() const {
    if (IsInEvent) return EventName;
    std::string level = EducationLevelTypeName();
    const std::string field = FieldName();
    if (field.empty()) return level;
    // «دکترا» and any level that ends in alef is joined to what follows by «ی».
    if (level.ends_with("ا")) level += "ی";
    return level + " " + field;
}

std::string Education::InstitutionName() const {
    if (IsInEvent || !City) return TextOf(Institution, EventEducationInstitutionName);
    switch (Institution) {
        case EducationInstitution::SarasariUnivercity:
        case EducationInstitution::DaneshgahDolati:
            return City->University.empty() ? fmt::format("دانشگاه {}", City->Name) : City->University;
        case EducationInstitution::Polytechnic:
            return fmt::format("{} {}", EnumHelper::GetEnumDescription(Institution), City->Name);
        case EducationInstitution::SazmaneSamat:
            if (City->State != IranState::NotSelect) {
                return fmt::format("{} استان {}", EnumHelper::GetEnumDescription(Institution),
                                   EnumHelper::GetEnumDescription(City->State));
            }
            break;
        default:
            break;
    }
    return EnumHelper::GetEnumDescription(Institution);
}

std::string Education::EducationLevelCategoryName() const {
    return EducationLevel ? TextOf(EducationLevel->Category, EventEducationLevelCategoryName)
                          : EventEducationLevelCategoryName;
}

std::string Education::EducationLevelTypeName() const {
    return EducationLevel ? TextOf(EducationLevel->Type, EventEducationLevelTypeName) : EventEducationLevelTypeName;
}

int Education::QuestionTotalSecond() const {
    return Saturating::MultiplyInt(QuestionCount, Tuning().PerQuestionSecondCount);
}

}  // namespace Korvel::DataObject
