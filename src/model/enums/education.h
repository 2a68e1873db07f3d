// Degrees, their quizzes and the identity documents.
#pragma once

#include "model/enums/define_enum.h"

namespace Korvel {
// clang-format off

// The groups of the education screen.
KORVEL_ENUM(EducationLevelCategory,
    (TahsilateMadreseVaDaneshgah, 0, "تحصیلات دانشگاهی")
    (MadarekeEdari, 10, "مدارک اداری")
    (TahsilateAmoozeshgahi, 20, "تحصیلات آموزشگاهی"))

// The level of a degree: the first part of its name.
KORVEL_ENUM(EducationLevelType,
    (Diplom, 0, "دیپلم")
    (FogheDiplom, 10, "فوق‌دیپلم")
    (Lisans, 20, "لیسانس")
    (FogheLisans, 30, "فوق‌لیسانس")
    (Doktora, 40, "دکترا")
    (Govahinameh, 50, "گواهینامه")
    (ParvanehKasb, 60, "پروانه کسب")
    (GovaHiSabteShrkat, 70, "گواهی ثبت شرکت")
    (Mojavez, 80, "مجوز")
    (Ielts_2, 90, "آیلتس سطح 2")
    (Ielts_3, 100, "آیلتس سطح 3")
    (IeltsBand6, 110, "مدرک نمره 6 آیلتس")
    (IeltsBand7, 120, "مدرک نمره 7 آیلتس")
    (Namayandegi, 130, "نمایندگی"))

// The field of a degree: the rest of its name. Khali leaves it out, for a level that names its subject.
KORVEL_ENUM(EducationField,
    (NarmAfzareComputer, 0, "کامپیوتر نرم‌افزار")
    (SakhtAfzareComputer, 10, "کامپیوتر سخت‌افزار")
    (Omran, 20, "عمران")
    (Memari, 30, "معماری")
    (RanandegiMotor, 40, "رانندگی موتور")
    (RanandegiMashin, 50, "رانندگی ماشین")
    (Forooshandegi, 60, "فروشندگی")
    (RiaziPhysics, 70, "ریاضی فیزیک")
    (Hesabdari, 80, "حسابداری")
    (SuperMarket, 90, "سوپرمارکت")
    (FastFood, 100, "فست‌فود")
    (Najari, 110, "نجاری")
    (Eghtesad, 120, "اقتصاد")
    (DaneshBonyan, 130, "دانش‌بنیان")
    (Modiriat, 140, "مدیریت")
    (Tarashkari, 150, "تراشکاری")
    (Forooshgah, 160, "فروشگاه")
    (Pelastik, 170, "پلاستیک")
    (VaredatVaSaderat, 180, "واردات و صادرات")
    (ZabaneEnglisi, 190, "زبان انگلیسی")
    (Gardeshgari, 200, "گردشگری")
    (OloomSiasi, 210, "علوم سیاسی")
    (Sanayedasti, 220, "صنایع دستی")
    (Macdonald, 230, "مک‌دونالد")
    (KargaheSakhtemani, 240, "کارگاه ساختمانی")
    (KargaheDoozandegi, 250, "کارگاه دوزندگی")
    (ModVaFasion, 260, "مد و فشن")
    (PakhshLavazemArayeshi, 270, "پخش لوازم آرایشی")
    (TaslihateNezami, 280, "تسلیحات نظامی")
    (LavazemManzel, 290, "لوازم منزل")
    (SanaieAlominiom, 300, "صنایع آلومینیوم")
    (SanaiePetroshimi, 310, "صنایع پتروشیمی")
    (Hoteldari, 320, "هتل‌داری")
    (MadadkariSaratanKoodakan, 330, "مددکاری-سرطان کودکان")
    (MadadkariMaloolinVaSalmandan, 340, "مددکاری-معلولین و سالمندان")
    (MadadkariUtism, 350, "مددکاری-اوتیسم")
    (Dampezeshki, 360, "دامپزشکی")
    (ZabanVaAdabiateArab, 370, "زبان و ادبیات عربی")
    (MekanikKhodro, 380, "مکانیک خودرو")
    (Honar, 385, "هنر")
    (AmlakVaMostaghelat, 390, "املاک و مستغلات")
    (Khali, 400))

// Who awards a degree. A university or polytechnic, or the trade office of a province, is named with its city or
// province.
KORVEL_ENUM(EducationInstitution,
    (AzadUnivercity, 0, "دانشگاه آزاد")
    (SarasariUnivercity, 10, "دانشگاه سراسری")
    (MojtamaFani, 20, "مجتمع فنی")
    (RahnamaieeVaRanandegi, 30, "پلیس راهنمایی و رانندگی")
    (Madrese, 40, "مدرسه")
    (Etehadie, 50, "اتحادیه")
    (FaniHerfeiee, 60, "فنی و حرفه‌ای")
    (SabteSherkat, 70, "اداره ثبت شرکت‌ها")
    (Amoozeshgah, 80, "آموزشگاه")
    (VezarateSanat, 90, "وزارت صنعت")
    (DaneshgahDolati, 100, "دانشگاه دولتی")
    (SabteAhval, 110, "اداره ثبت احوال")
    (HamlONaghleDobai, 120, "سازمان حمل‌ونقل دبی")
    (SazmaneSamat, 130, "سازمان صمت")
    (TowseEghtesadi, 140, "اداره توسعه اقتصادی")
    (SabteTejarat, 150, "اداره ثبت تجارت")
    (MoavenateElmi, 160, "معاونت علمی و فناوری ریاست‌جمهوری")
    (Polytechnic, 170, "پلی‌تکنیک")
    (MacdonaldTurkey, 180, "مک‌دونالد ترکیه"))

// The subject of quiz questions.
KORVEL_ENUM(EducationQuestionCategory,
    (GeneramInformation, 0, "اطلاعات عمومی")
    (ComputerSoftware, 20, "کامپیوتر نرم‌افزار")
    (ComputerHardware, 30, "کامپیوتر سخت‌افزار")
    (Accounting, 40, "حسابداری")
    (Lathe, 50, "تراشکاری")
    (Carpentry, 60, "نجاری")
    (Management, 70, "مدیریت")
    (PlasticIndustry, 80, "صنایع پلاستیک")
    (Economy, 90, "اقتصاد")
    (AieenNamehMashin, 100, "آیین‌نامه ماشین")
    (Hoteldari, 110, "هتل‌داری")
    (Forooshandegi, 120, "فروشندگی")
    (Gardeshgari, 130, "گردشگری")
    (OloomSiasi, 140, "علوم سیاسی")
    (SanayeDasti, 150, "صنایع دستی")
    (Memari, 160, "معماری")
    (ZabaneEnglisi, 170, "زبان انگلیسی")
    (MadadkariSaratanKoodakan, 180, "مددکاری-سرطان کودکان")
    (MadadkariMaloolinVaSalmandan, 190, "مددکاری-معلولین و سالمندان")
    (MadadkariUtism, 200, "مددکاری-اوتیسم")
    (Dampezeshki, 210, "دامپزشکی")
    (ZabanVaAdabiateArab, 220, "زبان و ادبیات عربی")
    (MekanikKhodro, 230, "مکانیک خودرو")
    (Honar, 240, "هنر"))

// The difficulty of quiz questions.
KORVEL_ENUM(EducationQuestionLevel,
    (Simple, 0, "ساده")
    (Mediume, 10, "متوسط")
    (Difficult, 20, "سخت"))

// The panels of the quiz dialog.
KORVEL_ENUM(EducationQuizWindowType,
    (Start, 0)
    (Questions, 10)
    (Result, 20))

// The identity documents.
KORVEL_ENUM(PlayerCardType,
    (BirthCertificate, 0, "شناسنامه")
    (NationalCard, 10, "کارت ملی")
    (DrivingLicence, 20, "گواهینامه رانندگی")
    (Passport, 30, "پاسپورت"))

// clang-format on
}  // namespace Korvel
