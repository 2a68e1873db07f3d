// Charities, and the player's running supports of them.
#pragma once

#include <string>
#include <vector>

#include "model/enums/charities.h"
#include "model/enums/places.h"
#include "model/records/data_object.h"
#include "model/records/periods.h"

namespace Korvel::DataObject {

struct Charity : DataObjectBase {
    using DataObjectBase::DataObjectBase;

    CountryType Country{};
    int Id = 0;
    CharityName Name{};
    CharityType Type{};
    std::string Description;
    std::string Website;
    // A picture name.
    std::string Icon = "emoji/heart-with-ribbon";

    // What a support costs, how many months it lasts, and what it gives.
    int PaperKorvelCount = 0;
    int OperationPeriod = 0;
    int GoodGradeCount = 0;
    // A support takes the accountants of these jobs, and needs these degrees.
    std::vector<JobPtr> AccountantJobs;
    std::vector<EducationPtr> Educations;

    int EventCharityNameId = 0;
    std::string EventCharityNameName;
    int EventCharityTypeId = 0;
    std::string EventCharityTypeName;

    std::string DisplayName() const { return TextOf(Name, EventCharityNameName); }
    std::string TypeName() const { return TextOf(Type, EventCharityTypeName); }
    int OperationSecond() const { return Periods::ToSeconds(OperationPeriod); }
};

// One support in progress.
struct PlayerGoodGrade : OperationBase {
    int PlayerGoodGradeId = 0;
    CharityPtr Charity;
    ::Korvel::CountryType CountryType{};

    int OperationPeriod() const override {
        return Periods::Scale(Charity ? Charity->OperationPeriod : 0, OperationFactor);
    }
};

}  // namespace Korvel::DataObject
