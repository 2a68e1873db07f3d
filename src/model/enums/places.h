// Countries, provinces and the parts of a city.
#pragma once

#include "model/enums/define_enum.h"

namespace Korvel {
// clang-format off

// The countries. Event is the pseudo-country of a server-run event.
KORVEL_ENUM(CountryType,
    (Iran, 0, "ایران")
    (Turkey, 10, "ترکیه")
    (Malaysia, 20, "مالزی")
    (Emirate, 30, "امارات")
    (China, 40, "چین")
    (Japan, 50, "ژاپن")
    (Russia, 60, "روسیه")
    (France, 70, "فرانسه")
    (Germany, 80, "آلمان")
    (UnitedKingdom, 90, "بریتانیا")
    (USA, 100, "آمریکا")
    (Event, 1000, "رویداد"))

// The provinces. The text of NotSelect is the picker's prompt.
KORVEL_ENUM(IranState,
    (NotSelect, 0, "انتخاب کن")
    (Tehran, 1, "تهران")
    (AzarbayeganSharghi, 2, "آذربایجان شرقی")
    (AzarbayeganGharbi, 3, "آذربایجان غربی")
    (Ardebil, 4, "اردبیل")
    (Esfahan, 5, "اصفهان")
    (Alborz, 6, "البرز")
    (Eilam, 7, "ایلام")
    (Boushehr, 8, "بوشهر")
    (ChaharmahalBakhtiari, 9, "چهارمحال و بختیاری")
    (KhorasanJonubi, 10, "خراسان جنوبی")
    (KhorasanRazavi, 11, "خراسان رضوی")
    (KhorasanShomali, 12, "خراسان شمالی")
    (Khouzestan, 13, "خوزستان")
    (Zanjan, 14, "زنجان")
    (Semnan, 15, "سمنان")
    (SistanBalouchestan, 16, "سیستان و بلوچستان")
    (Fars, 17, "فارس")
    (Ghazvin, 18, "قزوین")
    (Ghom, 19, "قم")
    (Kordestan, 20, "کردستان")
    (Kerman, 21, "کرمان")
    (Kermanshah, 22, "کرمانشاه")
    (KohgilouyehBoyerahmad, 23, "کهگیلویه و بویراحمد")
    (Golestan, 24, "گلستان")
    (Gilan, 25, "گیلان")
    (Lorestan, 26, "لرستان")
    (Mazandaran, 27, "مازندران")
    (Markazi, 28, "مرکزی")
    (Hormozgan, 29, "هرمزگان")
    (Hamedan, 30, "همدان")
    (Yazd, 31, "یزد"))

// The part of a city where an estate or a business lies.
KORVEL_ENUM(CitySide,
    (Up, 0, "شمال")
    (Center, 1, "مرکز")
    (Down, 2, "جنوب"))

// clang-format on
}  // namespace Korvel
