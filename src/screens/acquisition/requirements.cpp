// Weighs needed degrees and documents against the player's.
#include "screens/acquisition/requirements.h"

#include <algorithm>

#include "core/app/main.h"
#include "core/kit/farsi_text.h"

namespace Korvel::GamePlay::Dialog {

Holding HoldingOf(const DataObject::OfferBase* held) {
    if (!held) return Holding::None;
    return held->IsTake ? Holding::Taken : Holding::InProgress;
}

std::vector<Requirement> DegreeRequirements(const std::vector<EducationPtr>& needed,
                                            const std::vector<EducationPtr>& playerEducations) {
    std::vector<Requirement> requirements;
    for (const EducationPtr& degree : needed) {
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

}  // namespace Korvel::GamePlay::Dialog
