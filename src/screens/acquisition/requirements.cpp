// Weighs needed degrees and documents against the player's.
#include "screens/acquisition/requirements.h"

#include <algorithm>
#include <utility>

#include "app/main.h"
#include "kit/farsi_text.h"

namespace Korvel::GamePlay::Dialog {

// Compares what an offer or charity asks for with what the player holds, and shows the outcome in
// a list. The builders return one Requirement per needed thing, in the order given, with IsMet
// already worked out. That makes the result a snapshot, to be built again once the player's
// holdings change. FillRequirementList then draws such a snapshot and gives the overall verdict.
Holding HoldingOf(const DataObject::OfferBase* held) {
    if (!held) return Holding::None;
    return held->IsTake ? Holding::Taken : Holding::InProgress;
}

std::vector<Requirement> DegreeRequirements(const std::vector<EducationPtr>& needed,
                                            const std::vector<EducationPtr>& playerEducations) {
    std::vector<Requirement> requirements;
    for (const EducationPtr& degree : needed) {
        // A matching id alone is not enough, since the player's record of a degree exists before
        // IsTake is set.
        const bool isMet = std::ranges::any_of(playerEducations, [&](const EducationPtr& held) {
            return held->EducationId == degree->EducationId && held->IsTake;
        });
        requirements.push_back({degree->Name(), degree->Picture, isMet});
    }
    return requirements;
}

std::vector<Requirement> DocumentRequirements(bool needsBirthCertificate, bool needsNationalCard) {
    using namespace Resources::FarsiText;
    const DataObject::Player& player = Game().Player;
    std::vector<Requirement> requirements;
    if (needsBirthCertificate) requirements.push_back({Shenasnameh, "emoji/closed-book", player.HasBirthCertificate});
    if (needsNationalCard) requirements.push_back({Kartemelli, "emoji/identification-card", player.HasNationalCard});
    return requirements;
}

std::vector<Requirement> AccountantRequirements(const std::vector<JobPtr>& needed) {
    const std::vector<JobPtr> playerJobs = Game().GetAllPlayerJobs({});
    std::vector<Requirement> requirements;
    for (const JobPtr& job : needed) {
        // Having the job does not meet this; the player's own record must also have
        // IsAutoCalculateIncome set.
        const bool isMet = std::ranges::any_of(
            playerJobs, [&](const JobPtr& held) { return held->Id == job->Id && held->IsAutoCalculateIncome; });
        requirements.push_back({job->Name(), job->Picture, isMet});
    }
    return requirements;
}

bool FillRequirementList(DataListView& list, const std::vector<Requirement>& requirements) {
    // Stands in for an empty list on screen only. Its IsMet stays false, so its row gets no tick.
    const Requirement none{.Name = Resources::FarsiText::MadrakiLazemNadarad, .Picture = "emoji/thumbs-up"};
    std::vector<DataObject::DataListViewItem> rows;
    for (const Requirement& requirement : requirements.empty() ? std::vector{none} : requirements) {
        DataObject::DataListViewItem& row = rows.emplace_back();
        // The row is already in the vector, so numbering starts at 1.
        row.Id = row.RowNumber = static_cast<int>(rows.size());
        row.Title = Fa::ToFaString(requirement.Name);
        row.IconSprite = requirement.Picture;
        row.IsSelected = requirement.IsMet;
    }
    list.Fill(std::move(rows));
    // Reads the original list, not the placeholder, so an empty list gives true. An unmet entry
    // fails the whole only if it is binding.
    return std::ranges::all_of(requirements, [](const Requirement& one) { return one.IsMet || !one.IsBinding; });
}

}  // namespace Korvel::GamePlay::Dialog
