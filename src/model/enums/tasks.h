// Tasks, in-game notifications, achievements and gold payments.
#pragma once

#include "model/enums/define_enum.h"

namespace Korvel {
// clang-format off

// The source of a task item.
KORVEL_ENUM(TaskType,
    (PlayerEmployee, 0)
    (PlayerBusiness, 10)
    (PlayerEducation, 20)
    (BankAccountRequest, 30)
    (NationalCardRequest, 40)
    (BirthCertificateRequest, 50)
    (ResidenceEstateRequest, 60)
    (PlayerAssets, 70)
    (PassportRequest, 80)
    (CountryVisaRequest, 90)
    (CharitySupport, 100))

// The kind of an operation; the text is its verb phrase.
KORVEL_ENUM(TaskOperationType,
    (Employee, 0, "آماده‌سازی شغل")
    (Business, 10, "آماده‌سازی بیزینس")
    (BirthCertificate, 20, "صدور شناسنامه")
    (NationalCard, 30, "صدور کارت ملی")
    (Assets, 40, "تحویل دارایی")
    (ResidenceEstate, 50, "مستقر شدن در")
    (BankAccount, 60, "افتتاح حساب")
    (Education, 70, "صدور مدرک تحصیلی")
    (Passport, 80, "صدور پاسپورت")
    (CountryVisa, 90, "صدور ویزا")
    (CharitySupport, 100, "حمایت از خیریه"))

// The tabs of the task board.
KORVEL_ENUM(TaskCategory,
    (Income, 0)
    (Operation, 1))

// Whether a notification leaves the queue by itself once it has been shown.
KORVEL_ENUM(TaskItemRemoveType,
    (Auto, 0)
    (Manual, 10))

// The kind of an in-game notification.
KORVEL_ENUM(InternalNotificationType,
    (EmployeeOperation, 0)
    (NationalCardRequestOperation, 5)
    (BirthCertificateRequestOperation, 7)
    (PassportRequestOperation, 8)
    (EmployeeIncome, 10)
    (BusinessIncome, 12)
    (BankAccountOperation, 15)
    (EducationOperation, 20)
    (BusinessOperation, 25)
    (KorvelSafeCapacityIsFull, 30)
    (AchievementPassed, 35)
    (ResidenceEstateRequestOperation, 40)
    (PlayerAssetsOperation, 50)
    (CharitySupport, 60))

// What an achievement counts.
KORVEL_ENUM(AchievementType,
    (TakeJob, 0, "انتخاب شغل")
    (TakeIncome, 10, "برداشت درآمد")
    (LevelUp, 20, "بالا رفتن سطح")
    (CashSafeCapacityIsFull, 30, "پر شدن موجودی")
    (PayGold, 40, "پرداخت طلا")
    (AutoCalculateIncome, 50, "استخدام حسابدار")
    (TakePlayerResidence, 60, "انتخاب محل زندگی")
    (RequestNationalCard, 70, "دریافت کارت ملی")
    (TakeEducationDegree, 80, "دریافت مدرک تحصیلی")
    (BuyAssets, 90, "خرید دارایی"))

// What a gold payment is for.
KORVEL_ENUM(PayGoldMessageType,
    (CompleteOperation, 0)
    (AutoCalculateIncome, 10)
    (BuyCountry, 20)
    (EducationQuizPass, 30))

// clang-format on
}  // namespace Korvel
