// The player's gender, the mini-games and the prize wheel.
#pragma once

#include "model/enums/define_enum.h"

namespace Korvel {
// clang-format off

// The player's gender.
KORVEL_ENUM(GenderType,
    (Male, 0, "پسر")
    (Female, 1, "دختر"))

// The mini-games.
KORVEL_ENUM(MiniGameType,
    (RussianRoulette, 0, "رولت روسی")
    (Dice, 10, "بازی تاس")
    (ImageGuess, 20, "حدس تصویر"))

// The bet of the dice game.
KORVEL_ENUM(NumberType,
    (Even, 0, "زوج")
    (Odd, 1, "فرد"))

// The face that a card of the memory game shows.
KORVEL_ENUM(MiniGameImageGuessCellType,
    (Image, 0)
    (QuestionMark, 1)
    (Tick, 2))

// The picture family of the memory game's cards.
KORVEL_ENUM(MiniGameImageGuessImageType,
    (Car, 0, "خودرو"))

// What a slice of the prize wheel gives.
KORVEL_ENUM(DailyChanceItemType,
    (Gold, 0)
    (Korvel, 10)
    (Empty, 20)
    (Retry, 30))

// clang-format on
}  // namespace Korvel
