// The designer's tuning constants, and how records reach those of the loaded catalogue.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/enums/games.h"
#include "platform/date_time.h"

namespace Korvel {
namespace EditorDataObject {

// The time scale, prices, caps and factors of the rules. Amounts are in thousands of the currency.
struct Korvel {
    // Real seconds in one game month.
    int MonthSecond = 20;
    // The cash value of one gold. A price divided by it is a period in months.
    std::int64_t GoldPrice = 500;
    // The cash price of one unit of paper cash.
    std::int64_t PaperKorvelUnitPrice = 1000000;
    // Gold shown for each month of an operation.
    int MonthGoldFactor = 1;

    // The share by which each experience level raises a job's income and the price of the next level.
    float JobIncomeExperienceFactor = 0.1f;
    // Experience levels for each halving of a job's income period.
    int JobExperienceIncomePeriodFactor = 25;

    // The most gold that finishing an operation, passing a failed quiz and hiring an accountant can cost.
    int MaxOperationGoldCount = 500;
    int MaxEducationQuizFinishGoldCount = 250;
    int MaxAutoCalculateIncomeGoldCount = 500;

    // Gold for each player level: the price of an extra spin of the wheel, which also scales its prizes.
    int DailyChanceOptionFactor = 5;
    // Gold for each player level: the gifts for a video, for sharing, for joining and for following.
    int AdVideoGiftFactor = 1;
    int ShareOnTelegramGoldCountFactor = 10;
    int TelegramChannelJoinGoldCountFactor = 10;
    int InstagramFollowGoldCountFactor = 10;

    // The mini-game plays of an operation, and the hours after the last one until they are refilled.
    int MiniGamePlayCountMax = 3;
    int MiniGamePlayLastDelayHour = 24;
    // Seconds allowed for each question of a quiz.
    int PerQuestionSecondCount = 10;
    // Seconds that a notification stays in the ticker.
    int InternalNotificationIntervalSecond = 3;
    // Seconds before a tutorial step appears.
    float TutorialDisplayDelayTime = 0.5f;
    // Jobs that the player holds before the tutorial explains running out of cash.
    int PlayerHasNotEnoughCashJobCount = 2;
    // Spacing of the messages that ask to rate, share and follow.
    int RecommendedMessageDelayCount = 2;

    // No rule reads these.
    int FinishOperationMonthCountFactor = 10;
    int IncomeAutoMonthCountFactor = 10;
    int ResidenceEstateMonthCountFactor = 10;
    int BankAccountOperationCompleteFactor = 10;
    float JobExperiencePriceFactor = 0.08f;
    int ChangeGoldGoldCount = 2;
    int MaxIncomeAccountantGoldCount = 500;
};

// What a new player starts with, and the terms of the identity documents.
struct Player {
    int DefaultCash = 500;
    int DefaultGoldCount = 10;
    // The capacity of a player with neither a residence nor a bank account.
    std::int64_t DefaultKorvelSafeCapacity = 12000;
    int DefaultPlayerCountryId = 1;
    int DefaultMenAvatarId = 1;
    int DefaultWemenAvatarId = 2;
    // Hours between two free spins of the wheel.
    int DailyChanceHourLength = 24;

    int BirthCertificateRequestDurationMonth = 6;
    int BirthCertificateRequestLevelRequirement = 3;
    int NationalCardRequestDurationMonth = 12;
    int NationalCardRequestLevelRequirement = 6;
    int PassportRequestDurationMonth = 8640;

    // No rule reads these.
    int PassportRequestLevelRequirement = 10;
    int LevelFactor = 500;

    int DefaultAvatarId(GenderType gender) const {
        return gender == GenderType::Female ? DefaultWemenAvatarId : DefaultMenAvatarId;
    }
    int NationalCardRequestDurationSecond() const;
    // The seconds that a document's request has run, at most its whole length.
    int GetStartProgressValueSecond(Platform::DateTime requestTime, int requestDurationMonth) const;
};

struct PlayerAvatarSprite {
    int Id = 0;
    ::Korvel::GenderType GenderType{};
    std::string AvatarSprite;
};

// The part of the catalogue that records compute with.
struct DesignerValues {
    EditorDataObject::Korvel Korvel;
    EditorDataObject::Player Player;
    std::vector<PlayerAvatarSprite> PlayerAvatarSprites;

    // The avatar with that id, else the gender's default one, else one with no picture.
    PlayerAvatarSprite GetAvatar(GenderType gender, std::optional<int> id = {}) const;
};

}  // namespace EditorDataObject

// The values of the newest living catalogue, or the defaults above when none is loaded.
const EditorDataObject::DesignerValues& CurrentDesignerValues();

inline const EditorDataObject::Korvel& Tuning() {
    return CurrentDesignerValues().Korvel;
}

inline const EditorDataObject::Player& PlayerDefaults() {
    return CurrentDesignerValues().Player;
}

}  // namespace Korvel
