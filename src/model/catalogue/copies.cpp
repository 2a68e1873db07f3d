// Copies of catalogue records that share nothing with the originals.
#include "model/catalogue/copies.h"

namespace Korvel::EditorDataObject {
namespace {

// Gives a freshly copied record its own copies of the records it links to, so changing it leaves
// the catalogue's originals alone. Copy duplicates the record and calls the CopyLinks overload for
// its type, whose Replace calls lead back to Copy for the next records. This ends because the
// loader refuses requirements that form a cycle.
template <class Record>
void Replace(std::shared_ptr<Record>& link) {
    link = Copy(link);
}

template <class Record>
void Replace(std::vector<std::shared_ptr<Record>>& links) {
    for (auto& link : links) Replace(link);
}

}  // namespace

void CopyLinks(DataObject::Achievement& achievement) {
    Replace(achievement.AchievementLevels);
}

void CopyLinks(DataObject::AssetsBase& asset) {
    Replace(asset.Country);
}

void CopyLinks(DataObject::BankAccount& account) {
    Replace(account.Country);
}

void CopyLinks(DataObject::Charity& charity) {
    Replace(charity.AccountantJobs);
    Replace(charity.Educations);
}

void CopyLinks(DataObject::Country& country) {
    Replace(country.PreRequestEducations);
}

void CopyLinks(DataObject::Education& education) {
    Replace(education.Country);
    Replace(education.EducationLevel);
    Replace(education.City);
    Replace(education.PrerequisiteEducations);
}

// An estate gets this overload instead of the one for AssetsBase, so the country has to be
// replaced here too.
void CopyLinks(DataObject::Estate& estate) {
    Replace(estate.Country);
    Replace(estate.City);
}

void CopyLinks(DataObject::JobBase& job) {
    Replace(job.City);
    Replace(job.Educations);
}

// Finds the concrete class first, since a copy made through the base type would lose the derived
// fields.
BusinessPtr Copy(const BusinessPtr& original) {
    if (const auto store = As<DataObject::StoreBusiness>(original)) return Copy(store);
    if (const auto workshop = As<DataObject::WorkshopBusiness>(original)) return Copy(workshop);
    if (const auto factory = As<DataObject::FactoryBusiness>(original)) return Copy(factory);
    return Copy(As<DataObject::CompanyBusiness>(original));
}

JobPtr Copy(const JobPtr& original) {
    if (const auto employee = As<DataObject::Employee>(original)) return Copy(employee);
    return Copy(As<DataObject::BusinessBase>(original));
}

}  // namespace Korvel::EditorDataObject
