// The seven row tables of the player record.
#pragma once

#include <string>

#include "model/catalogue/editor_data_object_controller.h"
#include "model/records/achievement.h"
#include "model/records/asset.h"
#include "model/records/charity.h"
#include "model/records/country.h"
#include "model/records/education.h"
#include "model/records/job.h"
#include "platform/date_time.h"
#include "savestore/row_table.h"

namespace Korvel::Data {

using Catalogue = EditorDataObject::EditorDataObjectController;

// A saved support, before its charity has been looked up.
struct GoodGradeRow : DataObject::PlayerGoodGrade {
    int CharityId = -1;
    // The event whose charity it is; empty for one of the catalogue.
    std::string EventId;
};

// The catalogue must outlive the table. The start time stands in for a missing time of the last mini-game.
RowTable<DataObject::Education>::Layout EducationLayout(const Catalogue& catalogue, Platform::DateTime start);
RowTable<DataObject::Employee>::Layout EmployeeLayout(const Catalogue& catalogue, Platform::DateTime start);
RowTable<DataObject::BusinessBase>::Layout BusinessLayout(const Catalogue& catalogue, Platform::DateTime start);
RowTable<DataObject::AssetsBase>::Layout AssetLayout(Platform::DateTime start);
RowTable<GoodGradeRow>::Layout GoodGradeLayout(Platform::DateTime start);
RowTable<DataObject::AchievementLevel>::Layout AchievementLevelLayout();
RowTable<DataObject::Country>::Layout CountryLayout();

}  // namespace Korvel::Data
