// Copies of catalogue records that share nothing with the originals.
#pragma once

#include <memory>
#include <vector>

#include "model/records/achievement.h"
#include "model/records/asset.h"
#include "model/records/bank_account.h"
#include "model/records/charity.h"
#include "model/records/country.h"
#include "model/records/education.h"
#include "model/records/job.h"

namespace Korvel::EditorDataObject {

// Each replaces the links of a fresh copy with copies of their own.
inline void CopyLinks(DataObject::DataObjectBase& /*recordWithoutLinks*/) {}
void CopyLinks(DataObject::Achievement& achievement);
void CopyLinks(DataObject::AssetsBase& asset);
void CopyLinks(DataObject::BankAccount& account);
void CopyLinks(DataObject::Charity& charity);
void CopyLinks(DataObject::Country& country);
void CopyLinks(DataObject::Education& education);
void CopyLinks(DataObject::Estate& estate);
void CopyLinks(DataObject::JobBase& job);

// Null gives null. The last two keep the job's exact kind.
template <class Record>
std::shared_ptr<Record> Copy(const std::shared_ptr<Record>& original) {
    if (!original) return nullptr;
    auto copy = std::make_shared<Record>(*original);
    CopyLinks(*copy);
    return copy;
}
BusinessPtr Copy(const BusinessPtr& original);
JobPtr Copy(const JobPtr& original);

}  // namespace Korvel::EditorDataObject
