// Whether the player holds a thing on offer, and has the degrees and documents that it needs.
#pragma once

#include <string>
#include <vector>

#include "model/enums/education.h"
#include "model/records/data_object.h"
#include "ui/data_list_view.h"

namespace Korvel::GamePlay::Dialog {

enum class Holding { None, InProgress, Taken };

// From the player's own record of the thing, which is null when there is none.
Holding HoldingOf(const DataObject::OfferBase* held);

// Finds the player's own record of a thing among their holdings.
template <class Record, class Matches>
Holding HoldingAmong(const std::vector<Record>& holdings, Matches matches) {
    for (const Record& held : holdings) {
        if (matches(*held)) return HoldingOf(held.get());
    }
    return Holding::None;
}

struct Requirement {
    // In logical order.
    std::string Name;
    std::string Picture;
    bool IsMet = false;
    // False for one that is listed but not asked for.
    bool IsBinding = true;
};

// A degree that is still being studied for does not count.
std::vector<Requirement> DegreeRequirements(const std::vector<EducationPtr>& needed,
                                            const std::vector<EducationPtr>& playerEducations);
std::vector<Requirement> DocumentRequirements(bool needsBirthCertificate, bool needsNationalCard);
// An accountant on each of these jobs, in whatever country.
std::vector<Requirement> AccountantRequirements(const std::vector<JobPtr>& needed);

// Lists them with a tick on those that are met, or says that there are none. Returns whether all binding ones are met.
bool FillRequirementList(DataListView& list, const std::vector<Requirement>& requirements);

}  // namespace Korvel::GamePlay::Dialog
