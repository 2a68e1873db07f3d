// The kinds of job and business, and the words that their names are built from.
#pragma once

#include "model/enums/define_enum.h"

namespace Korvel {
// clang-format off

// The class of a job record.
KORVEL_ENUM(JobType,
    (Emploee, 0, "Emploee")
    (Store, 10, "Store")
    (Company, 20, "Company")
    (Workshop, 30, "Workshop")
    (Factory, 40, "Factory")
    (EventBusiness, 50, "EventBusiness"))

// The kind of a business; its text opens the business's name.
KORVEL_ENUM(BusinessType,
    (Company, 0, "شرکت")
    (Store, 10, "مغازه")
    (Workshop, 20, "کارگاه")
    (Factory, 30, "کارخانه"))

// The trade of a company.
KORVEL_ENUM(CompanyType,
    (ImportsAndExports, 0, "واردات و صادرات")
    (ComputerSoftware, 10, "نرم‌افزارهای کامپیوتری")
    (ComputerNetwork, 20, "شبکه‌های کامپیوتری")
    (ModVaFasion, 30, "مد و فشن")
    (PakhshLavazemArayeshi, 31, "پخش لوازم آرایشی")
    (TaslihateNezami, 40, "تسلیحات نظامی")
    (TooristiVaMosaferati, 50, "توریستی و مسافرتی")
    (AmlakVaMostaghelat, 60, "املاک و مستغلات"))

// The trade of a store.
KORVEL_ENUM(StoreType,
    (SuperMarket, 0, "سوپرمارکت")
    (FastFood, 10, "فست‌فود")
    (FoorooshgaheZanjireiee, 20, "فروشگاه زنجیره‌ای")
    (FoorooshgaheSanayeDasti, 30, "فروشگاه صنایع دستی")
    (DayToDay, 40, "فروشگاه دی تو دی")
    (MarkazKharidEmarat, 50, "مرکز خرید امارات")
    (Macdonald, 60, "مک‌دونالد")
    (MarkazKharideBodaiMal, 70, "مرکز خرید دبی مال"))

// clang-format on

// Whether a trade's text already names the place, so that the business is called by its trade alone: a chain store,
// a mall or a supermarket is no single shop, and «مغازه» before it would name a second place. For the trade of a
// company, workshop or factory the kind is always said.
template <class Trade>
constexpr bool NamesItsPlace(Trade /*trade*/) {
    return false;
}

constexpr bool NamesItsPlace(StoreType trade) {
    return trade != StoreType::FastFood;
}

// clang-format off

// The trade of a workshop.
KORVEL_ENUM(WorkshopType,
    (Najari, 0, "نجاری")
    (Tarashkari, 10, "تراشکاری")
    (TolidePelastik, 20, "تولید پلاستیک")
    (Sanayedasti, 30, "صنایع دستی")
    (Sakhtemani, 40, "ساختمانی")
    (Doozandegi, 50, "دوزندگی")
    (TolideGhataateComputer, 60, "تولید قطعات کامپیوتر")
    (TaghviateMashin, 70, "تقویت ماشین"))

// The trade of a factory.
KORVEL_ENUM(FactoryType,
    (Labaniat, 0, "لبنیاتی")
    (Foolad, 10, "فولاد")
    (MavadGhazaiee, 20, "مواد غذایی")
    (LavazemManzel, 30, "لوازم منزل")
    (SanaieAlominiom, 40, "صنایع آلومینیوم")
    (SanaiePetroshimi, 50, "صنایع پتروشیمی"))

// The position held: the first part of an employee job's name.
KORVEL_ENUM(EmployeeType,
    (Kargar, 0, "کارگر")
    (Negahban, 5, "نگهبان")
    (RanandehMashin, 10, "راننده")
    (RanandehMotor, 20, "پیک موتوری")
    (Forushandeh, 30, "فروشنده")
    (OperatorComputer, 40, "کارمند")
    (Karshenas, 45, "کارشناس")
    (Moaven, 50, "معاون")
    (Moshaver, 60, "مشاور")
    (Modir, 70, "مدیر")
    (Sandoghdar, 80, "صندوق‌دار")
    (Bazaryab, 90, "بازاریاب")
    (Tamirkar, 100, "تعمیرکار")
    (Technesian, 110, "تکنسین")
    (Monshi, 120, "منشی")
    (Barnamehnevis, 130, "برنامه‌نویس")
    (Modares, 140, "مدرس")
    (Hesabres, 150, "حسابرس")
    (Namayandeh, 160, "نماینده")
    (Dastforooshi, 170, "دست‌فروش")
    (Khedmatkar, 180, "خدمتکار")
    (Reservshen, 190, "رزروشن")
    (Lider, 200, "لیدر")
    (Bargozarkonandeh, 210, "برگزارکننده")
    (Nokhostvazir, 220, "نخست‌وزیر")
    (Motesadi, 230, "متصدی")
    (Badigard, 240, "بادیگارد")
    (Karmand, 250, "کارمند")
    (KarshenasJavaherat, 300, "کارشناس جواهرات")
    (Hakem, 310, "حاکم")
    (Operator, 320, "اپراتور")
    (ChaiForooshDorehgard, 330, "چای‌فروش دوره‌گرد")
    (Nezafatchi, 340, "نظافتچی"))

// The workplace: the second part of the name. Khali leaves it out.
KORVEL_ENUM(EmployeeLocation,
    (Khaneh, 0, "خانه")
    (Maghazeh, 1, "مغازه")
    (Sherkat, 2, "شرکت")
    (Kargah, 3, "کارگاه")
    (Karkhaneh, 4, "کارخانه")
    (Edareh, 5, "اداره")
    (Sakhteman, 6, "ساختمان")
    (Amoozeshgah, 7, "آموزشگاه")
    (Mojtama, 8, "مجتمع")
    (Bazar, 9, "بازار")
    (Hotel, 10, "هتل")
    (Toor, 11, "تور")
    (Konsert, 12, "کنسرت")
    (Mosaferkhaneh, 13, "مسافرخانه")
    (MajlesNamayandegan, 14, "مجلس نمایندگان")
    (ParkeAbi, 15, "پارک آبی")
    (SaloneKonsert, 16, "سالن کنسرت")
    (SherkateUber, 17, "اوبر")
    (HoteleBorjAlArab, 18, "هتل برج العرب")
    (FerrariLand, 20, "فراری لند")
    (FerrariWorld, 21, "فراری ورلد")
    (Safari, 25, "سافاری")
    (PistSkiDobai, 30, "پیست اسکی دبی")
    (Khali, 35)
    (SherkateNafti, 40, "شرکت نفتی")
    (Dobai, 45, "دبی")
    (BargozariKonsert, 50, "برگزاری کنسرت"))

// The trade: the last part of the name. Khali leaves it out.
KORVEL_ENUM(EmployeeCategory,
    (Supermarket, 0, "سوپرمارکت")
    (Shahrdari, 1, "شهرداری")
    (PeykMotori, 2, "پیک موتوری")
    (TaxiService, 3, "تاکسی‌سرویس")
    (NarmAfzarComputer, 4, "نرم‌افزاری")
    (Naft, 5, "نفت")
    (Pooshak, 6, "پوشاک")
    (Sakhtemani, 7, "ساختمانی")
    (MavadGhazaiee, 8, "مواد غذایی")
    (LavazemKhanegi, 9, "لوازم خانگی")
    (BarghVaElectronic, 10, "برق و الکترونیک")
    (Tadris, 11, "تدریس")
    (Majles, 12, "مجلس")
    (Mojtama, 13, "مجتمع")
    (Chaiee, 14, "چای")
    (Tooristi, 15, "توریستی")
    (Khanandegi, 16, "خوانندگی")
    (MoamelateAmlak, 17, "معاملات املاک")
    (Restoran, 18, "رستوران")
    (Khali, 19)
    (ZabaneEnglisi, 20, "زبان انگلیسی")
    (VayldVadi, 25, "وایلد وادی")
    (JomeiraBeach, 30, "جمیرا بیچ")
    (AsareHonari, 35, "آثار هنری")
    (Boolgari, 40, "بولگاری")
    (Shell, 45, "شل"))

// clang-format on
}  // namespace Korvel
