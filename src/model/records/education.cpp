// Degrees, licences and permits.
#include "model/records/education.h"

#include "kit/fa.h"
#include "model/records/country.h"
#include "model/records/tuning.h"
#include "model/saturating.h"

namespace Korvel::DataObject {

// Puts together the texts that describe a degree, from an event's own strings or from the
// enumerations, and works out the time for its questions. Results are built anew on each call, so
// they follow changes to the level, the city or the tuning.
std::string Education::Name() const {
    if (IsInEvent) return EventName;
    return Fa::JoinName({EducationLevelTypeName(), FieldName()});
}

std::string Education::InstitutionName() const {
    // The cases below read City, so a record without one has to leave here.
    if (IsInEvent || !City) return TextOf(Institution, EventEducationInstitutionName);
    switch (Institution) {
        case EducationInstitution::SarasariUnivercity:
        case EducationInstitution::DaneshgahDolati:
            return City->University.empty() ? Fa::JoinName({"دانشگاه", City->Name}) : City->University;
        case EducationInstitution::Polytechnic:
            return Fa::JoinName({EnumHelper::GetEnumDescription(Institution), City->Name});
        case EducationInstitution::SazmaneSamat:
            // Without a known state, the plain name of the institution is used.
            if (City->State != IranState::NotSelect) {
                return Fa::JoinName({EnumHelper::GetEnumDescription(Institution), "استان",
                                     EnumHelper::GetEnumDescription(City->State)});
            }
            break;
        default:
            break;
    }
    return EnumHelper::GetEnumDescription(Institution);
}

std::string Education::EducationLevelCategoryName() const {
    // Without a level there is no category to look up, so the event's text serves even outside an
    // event.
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
