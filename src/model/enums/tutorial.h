// The steps of the guided tutorial.
#pragma once

#include "model/enums/define_enum.h"

namespace Korvel {
// clang-format off

// The steps.
KORVEL_ENUM(TutorialViewType,
    (WelcomeMessage, 0, "WelcomeMessage")
    (YouMustSelectFirstEmployee, 10, "YouMustSelectFirstEmployee")
    (EmployeeList, 20, "EmployeeList")
    (EmployeeDetail, 30, "EmployeeDetail")
    (FirstEmployeeInOperationList, 40, "FirstEmployeeInOperationList")
    (FirstEmployeeOperationCompleted, 50, "FirstEmployeeOperationCompleted")
    (CongratulationForGetFirstEmployee, 60, "CongratulationForGetFirstEmployee")
    (CalculateFirstEmployeeIncom, 70, "CalculateFirstEmployeeIncom")
    (ReadyFirstPlayerEmployeeIncome, 80, "ReadyFirstPlayerEmployeeIncome")
    (HomeAddNextJob, 90, "HomeAddNewJob")
    (NotEnoughCashForSelectEmployee, 100, "NotEnoughCashForSelectEmployee")
    (Store, 110, "Store")
    (StoreChangeGold, 120, "StoreChangeGold")
    (JobExperienceLevelUp, 130, "JobExperienceLevelUp")
    (EmploymentAccountants, 140, "EmploymentAccountants")
    (EmployeePreRequestLevel, 150, "EmployeePreRequestLevel")
    (PlayerLevel, 160, "PlayerLevelUp")
    (SelectPersonalItemInAssetType, 170, "SelectPersonalItemInAssetType")
    (SelectFirstPersonalItem, 180, "SelectFirstPersonalItem")
    (PreRequestDocumnets, 190, "PreRequestDocumnets")
    (AfterCashSafeCapacityIsFull, 200, "AfterCashSafeCapacityIsFull")
    (SelectPlayerResidenceType, 210, "SelectPlayerResidenceType")
    (SelectPlayerResidenceFirstChild, 220, "SelectPlayerResidenceFirstChild")
    (PlayerResidenceDetail, 230, "PlayerResidenceDetail")
    (PlayerResidencePreRequestCertificates, 235, "PlayerResidencePreRequestCertificates")
    (Profile, 240, "Profile")
    (Achievement, 250, "Achievement")
    (RichestPlayer, 260, "RichestPlayer")
    (Adventure, 270, "Adventure")
    (AdventureDetail, 280, "AdventureDetail")
    (PaperKorvel, 290, "PaperKorvel")
    (GoodGrade, 300, "GoodGrade")
    (Charities, 310, "Charities")
    (CharityDetail, 320, "CharityDetail")
    (MiniGame, 330, "MiniGame")
    (NewVersion, 340, "NewVersion"))

// The parts of the job dialog that the tutorial points at in turn.
KORVEL_ENUM(TutorialEmployeeDetailType,
    (Name, 0)
    (Income, 1)
    (IncomePeriod, 2)
    (Price, 3)
    (OperationPeriod, 4))

// The same for the residence dialog.
KORVEL_ENUM(TutorialPlayerResidenceDetail,
    (BasicInfo, 0)
    (Price, 1)
    (KorvelSafeCapacity, 2)
    (OperationPeriod, 3))

// The same for the charity dialog.
KORVEL_ENUM(TutorialCharityDetail,
    (Info, 0)
    (Cost, 1)
    (Accountant, 2)
    (Education, 3)
    (GoodGradeAndOperationPeriod, 4))

// clang-format on
}  // namespace Korvel
