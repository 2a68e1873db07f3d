// Whether a text that a designer wrote still reads as meant once it is shaped.
#pragma once

#include <algorithm>
#include <string>

#include "kit/fa.h"
#include "platform/utf8.h"

namespace Korvel {

// Fa keeps the order of a run of foreign characters, blanks included. So a text is either all Latin, or Persian in
// which a number or a Latin word stands between two blanks, alone, since wrapping could part it from another.
inline bool SurvivesFa(const std::string& text) {
    const std::u32string letters = Platform::DecodeUtf8(text);
    if (std::ranges::all_of(letters, [](char32_t letter) { return letter < 128; })) return true;

    const auto isAlphanumeric = [](char32_t c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    std::u32string run;
    for (const char32_t letter : letters) {
        if (!Fa::isFarsi(letter)) {
            run += letter;
            continue;
        }
        // Vowel marks break the joining of letters, Persian digits would be reversed, and the Arabic kaf and yeh look
        // unlike the Persian ones.
        if ((letter >= 0x064B && letter <= 0x0669) || (letter >= 0x06F0 && letter <= 0x06F9) || letter == 0x0643 ||
            letter == 0x064A) {
            return false;
        }
        const bool isWord = run.size() > 2 && run.front() == ' ' && run.back() == ' ' &&
                            std::all_of(run.begin() + 1, run.end() - 1, isAlphanumeric);
        if (!run.empty() && run != U" " && run != U"\u200C" && !isWord) return false;
        run.clear();
    }
    return run.empty() && Fa::isFarsi(letters.front());
}

}  // namespace Korvel
