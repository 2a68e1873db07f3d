// Degrees, licences and permits.
#include "model/records/education.h"

#include "model/records/tuning.h"
#include "model/saturating.h"

namespace Korvel::DataObject {

std::string Education::Name() const {
    return IsInEvent ? EventName : EducationLevelTypeName() + " " + FieldName();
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
