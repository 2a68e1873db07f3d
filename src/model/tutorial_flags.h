// The tutorial's flags, written once for the record, its partial update and the save store.
#pragma once

// X(name in a partial update, field of the record)
#define KORVEL_TUTORIAL_FLAGS(X)                                                                      \
    X(isEnable, IsEnable)                                                                             \
    X(isDisplayWelcomeMessage, IsDisplayWelcomeMessage)                                               \
    X(isDisplayYouMustSelectFirstEmployee, IsDisplayYouMustSelectFirstEmployee)                       \
    X(isDisplayCongratulationForGetFirstEmployee, IsDisplayCongratulationForGetFirstEmployee)         \
    X(isDisplayCalculateFirstEmployeeIncom, IsDisplayCalculateFirstEmployeeIncom)                     \
    X(isDisplayReadyFirstPlayerEmployeeIncome, IsDisplayReadyFirstPlayerEmployeeIncome)               \
    X(isDisplaySelectFirstPlayerResidence, IsDisplaySelectPlayerResidenceCategory)                    \
    X(isDisplayAssetsSelect, IsDisplayAssetsSelect)                                                   \
    X(isDisplayAssetsInfo, IsDisplayAssetsInfo)                                                       \
    X(isDisplayEmployeeList, IsDisplayEmployeeList)                                                   \
    X(isDisplayAfterCashSafeCapacityIsFull, IsDisplayAfterCashSafeCapacityIsFull)                     \
    X(isDisplayStore, IsDisplayStore)                                                                 \
    X(isDisplayNavigation, IsDisplayNavigation)                                                       \
    X(isDisplayPlayerLevel, IsDisplayPlayerLevel)                                                     \
    X(isDisplayHomeAddNewJob, IsDisplayHomeAddNextJob)                                                \
    X(isDisplayFirstEmployeeInOperationList, IsDisplayFirstEmployeeInOperationList)                   \
    X(isDisplayFirstEmployeeOperationCompleted, IsDisplayFirstEmployeeOperationCompleted)             \
    X(isDisplayJobExperienceLevelUp, IsDisplayJobExperienceLevelUp)                                   \
    X(isDisplayEmploymentAccountants, IsDisplayEmploymentAccountants)                                 \
    X(isDisplayPreRequestDocumnets, IsDisplayPreRequestDocumnets)                                     \
    X(isDisplayEmployeePreRequestLevel, IsDisplayEmployeePreRequestLevel)                             \
    X(isDisplayEmployeeDetail, IsDisplayEmployeeDetail)                                               \
    X(isDisplayStoreChangeGold, IsDisplayStoreChangeGold)                                             \
    X(isDisplayNotEnoughCashForSelectEmployee, IsDisplayNotEnoughCashForSelectEmployee)               \
    X(isDisplaySelectPlayerResidenceFirstChild, IsDisplaySelectPlayerResidenceFirstChild)             \
    X(isDisplayPlayerResidenceDetail, IsDisplayPlayerResidenceDetail)                                 \
    X(isDisplayPlayerResidencePreRequestCertificates, IsDisplayPlayerResidencePreRequestCertificates) \
    X(isDisplayProfile, IsDisplayProfile)                                                             \
    X(isDisplayAchievement, IsDisplayAchievement)                                                     \
    X(isDisplayRichestPlayer, IsDisplayRichestPlayer)                                                 \
    X(isDisplaySelectPersonalItemInAssetType, IsDisplaySelectPersonalItemInAssetType)                 \
    X(isDisplaySelectFirstPersonalItem, IsDisplaySelectFirstPersonalItem)                             \
    X(isDisplayAdventure, IsDisplayAdventure)                                                         \
    X(isDisplayAdventureDetail, IsDisplayAdventureDetail)                                             \
    X(isDisplayPaperKorvel, IsDisplayPaperKorvel)                                                     \
    X(isDisplayGoodGrade, IsDisplayGoodGrade)                                                         \
    X(isDisplayCharities, IsDisplayCharities)                                                         \
    X(isDisplayCharityDetail, IsDisplayCharityDetail)                                                 \
    X(isDisplayMiniGame, IsDisplayMiniGame)                                                           \
    X(isDisplayNewVersion, IsDisplayNewVersion)
