// The kinds of things that a player can own, and their makers and banks.
#pragma once

#include "model/enums/define_enum.h"

namespace Korvel {
// clang-format off

// The kind of an estate.
KORVEL_ENUM(EsateType,
    (Maskooni, 0, "مسکونی")
    (Edari, 20, "اداری")
    (Maghazeh, 30, "مغازه")
    (Kargah, 40, "کارگاه")
    (Karkhaneh, 50, "کارخانه")
    (MosaferKhaneh, 60, "مسافرخانه")
    (Hotel, 70, "هتل"))

// The groups of the residence screen.
KORVEL_ENUM(PlayerResidenceType,
    (Bikhaneman, 0, "بی‌خانمان")
    (MosaferKhooneh, 1, "مسافرخانه")
    (Hotel, 2, "هتل")
    (Khaneh, 3, "خانه"))

// The kind of an asset. AssetTypes stands for the whole group.
KORVEL_ENUM(AssetType,
    (AssetTypes, 0, "انواع دارایی‌ها")
    (PersonalItems, 10, "لوازم شخصی")
    (Motorcycle, 20, "موتورسیکلت")
    (Car, 30, "ماشین")
    (Estate, 40, "ملک"))

// The kind of a personal item.
KORVEL_ENUM(PlayerPersonalItem,
    (Kolah, 0, "کلاه")
    (Eynak, 10, "عینک")
    (Pirahan, 20, "پیراهن")
    (Shalvar, 30, "شلوار")
    (Kafsh, 40, "کفش")
    (Katooni, 50, "کتونی")
    (Saat, 60, "ساعت")
    (Tshirt, 70, "تی‌شرت")
    (Mobile, 80, "موبایل")
    (KotVaShalvar, 90, "کت و شلوار")
    (Gooshvareh, 100, "گوشواره")
    (Gardanband, 110, "گردنبند")
    (Angoshtar, 120, "انگشتر")
    (Dasband, 130, "دستبند")
    (LebaseShab, 140, "لباس شب")
    (Kapshan, 150, "کاپشن")
    (Quadkoopter, 160, "کوادکوپتر")
    (Kifdasti, 170, "کیف دستی")
    (Chafieh, 175, "چفیه")
    (Deshdasheh, 180, "دشداشه")
    (Aba, 185, "عبا")
    (KifePool, 190, "کیف پول")
    (HelekoopterKontroli, 195, "هلیکوپتر کنترلی")
    (HavapeimaKontroli, 200, "هواپیمای کنترلی")
    (JetSki, 205, "جت‌اسکی")
    (LavazemGhavasi, 210, "لوازم غواصی")
    (LavazemSki, 215, "لوازم اسکی")
    (DoorbineAxasi, 220, "دوربین عکاسی")
    (HavapeimaieShakhsi, 225, "هواپیمای شخصی")
    (LavazemKhaneh, 230, "لوازم خانه")
    (KoolehPoshti, 235, "کوله‌پشتی")
    (KifDooshi, 240, "کیف دوشی")
    (Farsh, 245, "فرش")
    (TabloNaghashi, 250, "تابلو نقاشی"))

// The maker of a car, a motorcycle or a personal item.
KORVEL_ENUM(BrandType,
    (IranKhodro, 1, "ایران خودرو")
    (Saipa, 2, "سایپا")
    (MercedesBenz, 3, "مرسدس بنز")
    (BMW, 4, "بی‌ام‌و")
    (Honda, 5, "هوندا")
    (Yamaha, 6, "یاماها")
    (Suzuki, 7, "سوزوکی")
    (HarleyDavidson, 8, "هارلی دیویدسون")
    (Nissan, 9, "نیسان")
    (Iranian, 10, "ایرانی")
    (Nike, 11, "نایکی")
    (Adidas, 12, "آدیداس")
    (Levis, 13, "لیوایز")
    (Diesel, 14, "دیزل")
    (Polo, 15, "پولو")
    (HAndM, 16, "اچ اند ام")
    (Swatch, 17, "سواچ")
    (Tissot, 18, "تیسوت")
    (Rayban, 19, "ری‌بن")
    (Chanel, 20, "شنل")
    (Apple, 21, "اپل")
    (Samsung, 22, "سامسونگ")
    (Zara, 23, "زارا")
    (MisimoDoti, 24, "ماسیمو دوتی")
    (Rolex, 25, "رولکس")
    (DAndG, 26, "دی اند جی")
    (Vertu, 27, "ورتو")
    (LouisVuitton, 28, "لویی ویتون")
    (Valentino, 29, "والنتینو")
    (DolceAndGabbana, 30, "دولچه و گابانا")
    (Prada, 31, "پرادا")
    (PatekPhilip, 32, "پتک فیلیپ")
    (FrederiqueConstant, 33, "فردریک کنستانت")
    (Lamborghini, 34, "لامبورگینی")
    (Kanali, 35, "کانالی")
    (Berioni, 36, "بریونی")
    (Kawasaki, 37, "کاوازاکی")
    (Hyundai, 38, "هیوندای")
    (Toyota, 39, "تویوتا")
    (Clarks, 40, "کلارکس")
    (Huawei, 41, "هواوی")
    (Hacoupian, 42, "هاکوپیان")
    (Berloti, 43, "برلوتی")
    (Brioni, 44, "بریونی")
    (Rado, 45, "رادو")
    (GiorgioArmani, 46, "جورجیو آرمانی")
    (Ducati, 47, "دوکاتی")
    (Mitsubishi, 48, "میتسوبیشی")
    (Lexus, 49, "لکسوس")
    (Porsche, 50, "پورشه")
    (Motefareghe, 60, "متفرقه")
    (HigthCopy, 70, "های‌کپی")
    (Zizi, 80, "زی زی")
    (Kalinz, 90, "کالینز")
    (Xiaomi, 100, "شیائومی")
    (Fantom, 110, "فانتوم")
    (Bolgari, 120, "بولگاری")
    (Fiat, 130, "فیات")
    (Reno, 140, "رنو")
    (Boochlati, 150, "بوچلاتی")
    (Audi, 160, "آئودی")
    (Arabi, 165, "عربی")
    (Trex, 170, "تی رکس")
    (Mars, 175, "مارس")
    (Max, 180, "مکس")
    (DJI, 185, "DJI")
    (Canon, 190, "کانن")
    (Ford, 195, "فورد")
    (GMC, 200, "GMC")
    (Henerdoon, 205, "هنردون")
    (Sefareshi, 210, "سفارشی")
    (Syma, 215, "سایما")
    (Volantex, 220, "ولانتکس")
    (Atomic, 225, "اتمیک")
    (Burton, 230, "برتون")
    (Pasabahce, 235, "پاشاباغچه")
    (Turk, 240, "ترک")
    (Chinese, 245, "چینی")
    (Bombardier, 250, "بمباردیه")
    (Gulfstream, 255, "گلف‌استریم")
    (Peugeot, 260, "پژو"))

// clang-format on

// A nation's adjective, which Persian sets after the thing that it describes: «موتور گازی ایرانی».
constexpr bool IsNational(BrandType brand) {
    // BrandType mixes makers with a few nationalities, and nothing in the enumeration marks which
    // is which, so they are listed by hand. A nationality added there must be added here too, or
    // it counts as a maker's name. Iranian, number 10, gives true, while IranKhodro, number 1,
    // gives false, because it is the name of a maker. Entries that are neither, such as
    // Motefareghe and Sefareshi, also give false.
    return brand == BrandType::Iranian || brand == BrandType::Arabi || brand == BrandType::Turk ||
           brand == BrandType::Chinese;
}

// clang-format off

// The banks.
KORVEL_ENUM(BankType,
    (Melli, 0, "بانک ملی")
    (Mellat, 10, "بانک ملت")
    (Saderat, 20, "بانک صادرات")
    (Refah, 30, "بانک رفاه")
    (Ayandeh, 40, "بانک آینده")
    (Pasargad, 50, "بانک پاسارگاد")
    (Halk, 60, "هالک بانک")
    (Turkish, 70, "بانک تورکیش")
    (ISBank, 80, "ایش بانک")
    (Almashregh, 90, "بانک المشرق")
    (HSBC_UAE, 100, "HSBC UAE")
    (EmiratesNBDBank, 110, "Emirates NBD Bank"))

// The kind of a bank account.
KORVEL_ENUM(BankAccountType,
    (Sepordeh, 0, "حساب سپرده")
    (GharzolHasaneh, 10, "حساب قرض‌الحسنه")
    (SepordehBolandModat, 20, "حساب سپرده بلندمدت")
    (PasAndaz, 30, "حساب پس‌انداز"))

// Where a cash-safe capacity comes from.
KORVEL_ENUM(KorvelSafeCapacityPlaceType,
    (Estate, 0)
    (Bank, 10))

// clang-format on
}  // namespace Korvel
