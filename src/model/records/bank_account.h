// Bank accounts, and the places that set how much cash the player can hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/enums/assets.h"
#include "model/records/data_object.h"
#include "model/records/periods.h"

namespace Korvel::DataObject {

struct BankAccount : OfferBase {
    explicit BankAccount(bool isInEvent = false) : OfferBase(isInEvent, "emoji/bank") {}

    CountryPtr Country;
    int BankAccountId = 0;
    BankType Bank{};
    BankAccountType Account{};
    std::int64_t KorvelSafeCapacity = 0;
    // The degrees needed. No catalogue asks for any so far.
    std::vector<EducationPtr> Educations;

    int EventBankTypeId = 0;
    std::string EventBankTypeName;
    int EventBankAccountTypeId = 0;
    std::string EventBankAccountTypeName;

    std::string BankName() const { return TextOf(Bank, EventBankTypeName); }
    std::string AccountName() const { return TextOf(Account, EventBankAccountTypeName); }
    // The bank and the kind of account stand side by side, as two names, without an ezafe.
    std::string Name() const { return BankName() + " " + AccountName(); }

    // Where the bar of opening the account starts; the player record holds the time of that request.
    int GetStartProgressValueSecond(Platform::DateTime requestTime) const {
        return Periods::Progress(requestTime, OperationSecond());
    }
};

// A residence or a bank account, as far as it decides the progress needed to leave a level.
struct KorvelSafeCapacityPlace : DataObjectBase {
    int Id = 0;
    KorvelSafeCapacityPlaceType Type{};
    int Level = 0;
    std::int64_t KorvelSafeCapacity = 0;
};

}  // namespace Korvel::DataObject
