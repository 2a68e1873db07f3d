// Degrees, licences and permits.
#pragma once

#include <string>
#include <vector>

#include "model/enums/education.h"
#include "model/records/data_object.h"

namespace Korvel::DataObject {

struct EducationLevel : DataObjectBase {
    int EducationLevelId = 0;
    EducationLevelCategory Category{};
    EducationLevelType Type{};
    // No rule reads it.
    int Order = 1;
};

struct Education : OfferBase {
    explicit Education(bool isInEvent = false) : OfferBase(isInEvent, "emoji/graduation-cap") {}

    CountryPtr Country;
    int EducationId = 0;
    EducationLevelPtr EducationLevel;
    EducationField Field{};
    EducationInstitution Institution{};
    CityPtr City;
    std::vector<EducationPtr> PrerequisiteEducations;

    // The education ends with a quiz.
    bool HasQuestion = false;
    EducationQuestionCategory QuestionCategory{};
    EducationQuestionLevel QuestionLevel{};
    int QuestionCount = 0;
    int CurrectAnswerCountToPass = 0;

    std::string EventName;
    int EventEducationLevelCategoryId = 0;
    std::string EventEducationLevelCategoryName;
    int EventEducationLevelTypeId = 0;
    std::string EventEducationLevelTypeName;
    int EventEducationFieldId = 0;
    std::string EventEducationFieldName;
    int EventEducationInstitutionId = 0;
    std::string EventEducationInstitutionName;
    int EventEducationQuestionCategoryId = 0;
    std::string EventEducationQuestionCategoryName;
    int EventEducationQuestionLevelId = 0;
    std::string EventEducationQuestionLevelName;

    // The level, with its ezafe where its text ends in a vowel («دکترای مدیریت»), and the field.
    std::string Name() const;
    std::string EducationLevelCategoryName() const;
    std::string EducationLevelTypeName() const;
    std::string FieldName() const { return TextOf(Field, EventEducationFieldName); }
    // The enumeration's text, even in an event.
    std::string FieldDescription() const { return EnumHelper::GetEnumDescription(Field); }
    // A university goes by its city («دانشگاه تبریز»), the trade office by its province.
    std::string InstitutionName() const;
    std::string QuestionCategoryFaName() const { return TextOf(QuestionCategory, EventEducationQuestionCategoryName); }

    // The time allowed for the whole quiz.
    int QuestionTotalSecond() const;
    int GetStartProgressValueSecond() const { return GetTakeRequestStartProgressValueSecond(); }
};

struct UnivercityType : DataObjectBase {
    int UnivercityTypeId = 0;
    std::string Name;
};

}  // namespace Korvel::DataObject
