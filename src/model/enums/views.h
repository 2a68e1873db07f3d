// Scenes, views, dialogs and messages.
#pragma once

#include "model/enums/define_enum.h"

namespace Korvel {
// clang-format off

// The scenes; the text is the name by which a scene is loaded.
KORVEL_ENUM(SceneType,
    (GamePlay, 0, "GamePlay")
    (Loading, 1, "Loading")
    (LaunchCountry, 2, "LaunchCountry")
    (Main, 3, "Main"))

// The views of the game-play scene.
KORVEL_ENUM(GamePlayViewType,
    (PlayerRegister, 0, "PlayerRegister")
    (Home, 10, "Home")
    (EmployeeList, 20, "EmployeeList")
    (PlayerResidenceType, 30, "PlayerResidenceType")
    (Estate, 40, "Estate")
    (Profile, 50, "Profile")
    (RichestPlayer, 60, "RichestPlayer")
    (Missions, 70, "Missions")
    (Assets, 80, "Assets")
    (Business, 100, "Business")
    (Education, 110, "Education")
    (Banks, 120, "Banks")
    (Store, 130, "Store")
    (Setting, 140, "Setting")
    (DailyChance, 150, "DailyChance"))

// The navigation states; the text is the path shown at the top of the screen.
KORVEL_ENUM(ViewType,
    (Home, 0, "خانه")
    (ProfileView, 10, "خانه « پروفایل « نمایش")
    (ProfileEdit, 20, "خانه « پروفایل « ویرایش")
    (BankType, 50, "خانه « بانک‌ها")
    (BankAccount, 60, "خانه « بانک‌ها « حساب‌ها")
    (EducationParent, 70, "خانه « انواع مدارک")
    (EducationChild, 75, "خانه « انواع مدارک « جزئیات")
    (BusinessType, 80, "خانه « انواع بیزینس‌ها")
    (BusinessChild, 90, "خانه « انواع بیزینس‌ها « جزئیات")
    (Achievement, 100, "خانه « مأموریت‌ها")
    (RichestPlayers, 110, "خانه « پولدارترین‌ها")
    (PlayerRegister, 120, "خانه « ثبت‌نام")
    (PlayerResidenceType, 130, "خانه « انواع اقامتگاه‌ها")
    (PlayerResidenceChild, 140, "خانه « انواع اقامتگاه‌ها « اقامتگاه‌ها")
    (Store, 150, "خانه « فروشگاه")
    (Emploiee, 160, "خانه « مشاغل کارمندی")
    (AssetsType, 170, "خانه « انواع دارایی‌ها")
    (AssetsChilds, 180, "خانه « انواع دارایی‌ها « انواع ملک")
    (AssetsEstateChilds, 190, "خانه « انواع دارایی‌ها « انواع ملک « ملک‌ها")
    (Setting, 200, "خانه « تنظیمات")
    (Return, 210, "بازگشت")
    (DailyChance, 220, "شانس روز"))

// The dialogs of the game-play scene.
KORVEL_ENUM(DialogViewType,
    (EmployeeDetail, 0)
    (KorvelSafeCapacityIsFull, 20)
    (PersonalItems, 30)
    (Motorcycle, 40)
    (Car, 50)
    (Estate, 60)
    (BusinessDetail, 100)
    (EducationDetail, 110)
    (BankAccountDetail, 120)
    (Profile, 160)
    (Setting, 170)
    (Adventure, 180)
    (PaperKorvel, 190)
    (GoodGrade, 200)
    (MiniGame, 210)
    (Return, 220))

// The entries of the menu. OtherSide is the area beside it, which closes it.
KORVEL_ENUM(MenuItemType,
    (Home, 0, "خانه")
    (Profile, 1, "پروفایل")
    (RichestPlayer, 2, "پولدارترین‌ها")
    (Achievement, 3, "مأموریت‌ها")
    (Assets, 4, "دارایی‌ها")
    (EmployeeList, 5, "شغل‌ها")
    (Business, 6, "بیزینس‌ها")
    (Education, 7, "مدارک")
    (Banks, 8, "بانک‌ها")
    (PlayerResidence, 9, "محل سکونت")
    (Store, 10, "فروشگاه")
    (Setting, 11, "تنظیمات")
    (DailyChance, 12, "شانس امروز")
    (Exit, 13, "خروج")
    (Adventure, 14, "ماجراجویی")
    (OtherSide, 15))

// The pop-up messages of the game-play scene.
KORVEL_ENUM(MessageViewType,
    (NotEnoughCash, 0)
    (ProfileInformationSaved, 10)
    (ProfileEditCancel, 20)
    (KorvelNotification, 30)
    (InternetConnectionError, 40)
    (WebServiceResultError, 50)
    (PayGold, 55)
    (AddNewOperation, 80)
    (RateAndReview, 100)
    (Exit, 110)
    (Information, 120)
    (CountryLaunchConfirm, 130)
    (Confirm, 140)
    (TelegramShare, 150)
    (AdVideo, 160)
    (TelegramChannelJoin, 170)
    (InstagramFollow, 180)
    (UpdateRateAndReview, 190))

// The panels of the information message.
KORVEL_ENUM(MessageInformationType,
    (Profile, 0)
    (KorvelSafeCapacity, 10)
    (Level, 20)
    (IncomeExperience, 30)
    (EventHelpText, 40)
    (EventDateIsWrong, 50)
    (TermOfUseEvent, 60)
    (SaveFailed, 70))

// The messages of the loading scene.
KORVEL_ENUM(LoadingMessageViewType,
    (GameDateWrong, 0)
    (ResetAndExitConfirm, 10)
    (Update, 20)
    (LoadFailed, 30)
    (SaveFailed, 40))

// The dialogs of the loading scene.
KORVEL_ENUM(LoadingDialogViewType,
    (Return, 0))

// What the loading scene does next.
KORVEL_ENUM(MessageDecisionType,
    (UpdateMessage, 0)
    (LoadGamePlay, 10)
    (ReturnMessage, 20)
    (GameDateWrongMessage, 30)
    (LoadFailedMessage, 40)
    (SaveFailedMessage, 50))

// The tabs of the travel dialog.
KORVEL_ENUM(AdventureTabItemType,
    (Country, 0)
    (Cahllenge, 1)
    (Online, 2)
    (Event, 3))

// clang-format on
}  // namespace Korvel
