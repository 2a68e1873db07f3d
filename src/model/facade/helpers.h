// Small pieces that the facade's files share.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "model/enums/places.h"
#include "model/records/education.h"
#include "model/records/job.h"

namespace Korvel::DataObject {

// Applies one value of a partial update.
template <class T>
void Assign(T& field, const std::optional<T>& value) {
    if (value) field = *value;
}

// For the records that point at their country.
template <class Record>
bool IsOfCountry(const Record& record, std::optional<CountryType> country) {
    return !country || (record.Country && record.Country->Type == *country);
}

template <class Record, class Test>
std::vector<Record> Where(std::vector<Record> records, Test test) {
    std::erase_if(records, [&](const Record& record) { return !test(record); });
    return records;
}

// Null when no record passes the test.
template <class Record, class Test>
std::shared_ptr<Record> FirstWhere(const std::vector<std::shared_ptr<Record>>& records, Test test) {
    const auto found = std::ranges::find_if(records, test);
    return found == records.end() ? nullptr : *found;
}

// Ids are unique only within a kind of job.
inline bool IsSameJob(const JobBase& one, const JobBase& other) {
    return one.Id == other.Id && one.JobType() == other.JobType();
}

inline JobPtr FindSameJob(const std::vector<JobPtr>& jobs, const JobBase& job) {
    return FirstWhere(jobs, [&](const JobPtr& each) { return IsSameJob(*each, job); });
}

// The last level of the documents achievement. The licence is an education, so no request for a card announces it.
inline constexpr int DrivingLicenceLevel = 3;

inline bool IsCarDrivingLicence(const EducationPtr& education) {
    return education->Field == EducationField::RanandegiMashin &&
           education->QuestionCategory == EducationQuestionCategory::AieenNamehMashin;
}

template <class Record, class First, class Second>
std::vector<Record> Joined(const First& first, const Second& second) {
    std::vector<Record> records(first.begin(), first.end());
    records.insert(records.end(), second.begin(), second.end());
    return records;
}

}  // namespace Korvel::DataObject
