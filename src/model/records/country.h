// Countries, with the player's standing in each, and their cities.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kit/farsi_text.h"
#include "model/enums/assets.h"
#include "model/enums/places.h"
#include "model/records/data_object.h"
#include "model/records/periods.h"

namespace Korvel::DataObject {

struct Country : DataObjectBase {
    int Id = 0;
    CountryType Type{};
    // The short title of the flag, and its picture name.
    std::string Code;
    std::string Flag;
    bool IsVisible = false;
    // Playable; otherwise shown as coming soon.
    bool IsReady = false;
    // The player level and the gold that unlock the country.
    int Level = 0;
    int UnlockGoldCount = 0;
    // For the event country: the event picked in the travel dialog.
    EventPtr Event;
    // The clip played while the player is there, as "music/Iran" for assets/music/Iran.wav. A country that names
    // none, as one not yet ready, plays Iran's.
    std::string Music;
    // The picture of each of its banks on the banks view.
    std::map<BankType, std::string> BankPictures;

    bool IsVisaRequirement = false;
    std::int64_t VisaPrice = 0;
    // The months that a visa takes before any mini-game is won.
    int VisaMonthCount = 0;
    std::vector<EducationPtr> PreRequestEducations;

    // From here on, the player's own state.
    bool IsBuy = false;
    bool HasVisa = false;
    bool IsSendVisaRequest = false;
    Platform::DateTime SendVisaRequestTime;
    Platform::DateTime VisaMiniGamePlayLastTime;
    int VisaMiniGamePlayCount = 0;
    float VisaOperationFactor = 1;

    std::int64_t PlayerCash = 0;
    int PlayerLevel = 0;
    std::int64_t PlayerLevelProgressValue = 0;
    int PlayerPaperKorvelCount = 0;
    int PlayerGoodGradeCount = 0;

    // The residence lived in, and the one requested.
    int PlayerResidenceEstateId = 0;
    int PlayerTakeResidenceEstateId = 0;
    bool PlayerIsTakeResidenceEstate = false;
    Platform::DateTime PlayerTakeResidenceEstateRequestTime;
    Platform::DateTime PlayerTakeResidenceEstateMiniGamePlayLastTime;
    int PlayerTakeResidenceEstateMiniGamePlayCount = 0;
    float PlayerTakeResidenceEstateOperationFactor = 1;

    // The bank account held, and the one requested.
    int PlayerBankAccountId = 0;
    int PlayerTakeBankAccountId = 0;
    bool PlayerIsTakeBankAccount = false;
    Platform::DateTime PlayerTakeBankAccountRequestTime;
    Platform::DateTime PlayerBankAccountMiniGamePlayLastTime;
    int PlayerBankAccountMiniGamePlayCount = 0;
    float PlayerBankAccountOperationFactor = 1;

    bool IsEvent() const { return Type == CountryType::Event; }
    std::string Name() const { return EnumHelper::GetEnumDescription(Type); }

    // The title, length and progress of the visa operation.
    std::string OperationTitle() const {
        return fmt::format("{} {} {}", Resources::FarsiText::Visaye, Resources::FarsiText::Keshvar, Name());
    }
    int VisaOperationPeriod() const { return Periods::Scale(VisaMonthCount, VisaOperationFactor); }
    int VisaOperationSecond() const { return Periods::ToSeconds(VisaOperationPeriod()); }
    int GetSendVisaRequestTimeStartProgressValueSecond() const {
        return Periods::Progress(SendVisaRequestTime, VisaOperationSecond());
    }
};

struct City : DataObjectBase {
    using DataObjectBase::DataObjectBase;

    int CityId = 0;
    IranState State{};
    std::string Name;
    // The name of its state university, where that is not «دانشگاه» and the city's name.
    std::string University;
    // Set only for an event's cities.
    CountryPtr Country;
};

struct State : DataObjectBase {
    int StateId = 0;
    std::string Name;
};

}  // namespace Korvel::DataObject
