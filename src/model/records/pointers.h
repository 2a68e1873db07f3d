// The shared pointers by which records are passed around.
#pragma once

#include <memory>

namespace Korvel {
namespace DataObject {
// Declares the records by name alone and gives them shared_ptr aliases, so a header can hold a
// pointer to a record without including its definition, as job.h does with EducationPtr. Holding,
// copying or dropping such a pointer works with the incomplete type; creating the record, reading
// its members or converting to a base pointer needs the full one. Ownership is counted, so records
// that point at each other stay alive until one link is cleared.
struct DataObjectBase;
struct Achievement;
struct AchievementLevel;
struct AssetsBase;
struct BankAccount;
struct BusinessBase;
struct Car;
struct Charity;
struct City;
struct Country;
struct Education;
struct EducationLevel;
struct Employee;
struct Estate;
// Has no DataObjectBase beneath it, so an EventPtr can't be passed as a DataObjectPtr;
// EventListViewItem wraps it instead.
struct Event;
struct PlayerGoodGrade;
struct InternalNotification;
struct JobBase;
struct KeyValue;
struct Motorcycle;
struct PlayerPersonalItem;
struct Player;
struct EducationQuizQuestion;
}  // namespace DataObject

using DataObjectPtr = std::shared_ptr<DataObject::DataObjectBase>;
using AchievementPtr = std::shared_ptr<DataObject::Achievement>;
using AchievementLevelPtr = std::shared_ptr<DataObject::AchievementLevel>;
using AssetPtr = std::shared_ptr<DataObject::AssetsBase>;
using BankAccountPtr = std::shared_ptr<DataObject::BankAccount>;
using BusinessPtr = std::shared_ptr<DataObject::BusinessBase>;
using CarPtr = std::shared_ptr<DataObject::Car>;
using CharityPtr = std::shared_ptr<DataObject::Charity>;
using CityPtr = std::shared_ptr<DataObject::City>;
using CountryPtr = std::shared_ptr<DataObject::Country>;
using EducationPtr = std::shared_ptr<DataObject::Education>;
using EducationLevelPtr = std::shared_ptr<DataObject::EducationLevel>;
using EmployeePtr = std::shared_ptr<DataObject::Employee>;
using EstatePtr = std::shared_ptr<DataObject::Estate>;
using EventPtr = std::shared_ptr<DataObject::Event>;
using GoodGradePtr = std::shared_ptr<DataObject::PlayerGoodGrade>;
using InternalNotificationPtr = std::shared_ptr<DataObject::InternalNotification>;
using JobPtr = std::shared_ptr<DataObject::JobBase>;
using KeyValuePtr = std::shared_ptr<DataObject::KeyValue>;
using MotorcyclePtr = std::shared_ptr<DataObject::Motorcycle>;
using PersonalItemPtr = std::shared_ptr<DataObject::PlayerPersonalItem>;
using PlayerPtr = std::shared_ptr<DataObject::Player>;
using QuizQuestionPtr = std::shared_ptr<DataObject::EducationQuizQuestion>;

}  // namespace Korvel
