// The spellings that a Persian reader catches: a missing half-space, a word written two ways, a level without its
// ezafe, a second voice, a placeholder in brackets.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kit/fa.h"
#include "model/enums/education.h"
#include "platform/utf8.h"

namespace Testing {

// Each is wrong wherever it stands, and the fault names the right form.
struct Misspelling {
    const char* Wrong;
    const char* Right;
};

inline constexpr Misspelling Misspellings[] = {
    // Compounds and prefixes that take a half-space, or none.
    {"صندوق دار", "صندوق‌دار"},
    {"برنامه نویس", "برنامه‌نویس"},
    {"نرم افزار", "نرم‌افزار"},
    {"سخت افزار", "سخت‌افزار"},
    {"زنجیره ای", "زنجیره‌ای"},
    {"نخست وزیر", "نخست‌وزیر"},
    {"دانش بنیان", "دانش‌بنیان"},
    {"هتل داری", "هتل‌داری"},
    {"فست فود", "فست‌فود"},
    {"مک دونالد", "مک‌دونالد"},
    {"آیین نامه", "آیین‌نامه"},
    {"تیشرت", "تی‌شرت"},
    {"موتور سیکلت", "موتورسیکلت"},
    {"قرض الحسنه", "قرض‌الحسنه"},
    {"بی خانمان", "بی‌خانمان"},
    {"بی پول", "بی‌پول"},
    {"درحال", "در حال"},
    {"آماده سازی", "آماده‌سازی"},
    {"ثبت نام", "ثبت‌نام"},
    {"کم کم", "کم‌کم"},
    {"جت اسکی", "جت‌اسکی"},
    {"دستفروش", "دست‌فروش"},
    // A verb's prefix glued to it.
    {"میخوای", "می‌خوای"},
    {"میتونی", "می‌تونی"},
    {"میدونستی", "می‌دونستی"},
    {"نمیشه", "نمی‌شه"},
    {"میشیم", "می‌شیم"},
    {"میگم", "می‌گم"},
    // One form for each word.
    {"ماموریت", "مأموریت"},
    {"موسسه", "مؤسسه"},
};

// Why the text reads wrong, one line for each fault; empty when it reads right.
inline std::vector<std::string> SpellingFaults(std::string_view text) {
    std::vector<std::string> faults;
    for (const auto& [wrong, right] : Misspellings) {
        if (text.find(wrong) != std::string_view::npos) faults.push_back(std::string(wrong) + " for " + right);
    }
    // A degree's name joins a level that ends in alef to its field with «ی».
    using Korvel::EducationLevelType;
    for (const EducationLevelType level : Korvel::EnumHelper::GetEnums<EducationLevelType>()) {
        const std::string name = Korvel::EnumHelper::GetEnumDescription(level);
        if (name.ends_with("ا") && text.find(name + " ") != std::string_view::npos)
            faults.push_back(name + " without its ezafe");
    }
    const std::u32string letters = Platform::DecodeUtf8(text);
    // A letter that never joins the next one needs no half-space after it: one there is unseen, but it makes a
    // second spelling of the word («درآمد‌ها» beside «درآمدها»).
    for (std::size_t at = 1; at < letters.size(); ++at) {
        if (letters[at] == 0x200C &&
            std::u32string_view(U"اآدذرزژوأؤ").find(letters[at - 1]) != std::u32string_view::npos)
            faults.push_back("a half-space after a letter that never joins: " + std::string(text));
    }
    // A plural ending or a verb's prefix standing apart as a word of its own.
    // A half-space keeps the word going.
    const auto isLetter = [&](std::size_t at) {
        return at < letters.size() && ((letters[at] >= 0x0621 && letters[at] <= 0x06D3) || letters[at] == 0x200C);
    };
    const auto wordAt = [&](std::size_t at, std::u32string_view word) {
        return letters.compare(at, word.size(), word) == 0 && (at == 0 || !isLetter(at - 1)) &&
               !isLetter(at + word.size());
    };
    for (std::size_t at = 0; at < letters.size(); ++at) {
        const bool afterWord = at >= 2 && letters[at - 1] == U' ' && isLetter(at - 2);
        for (const std::u32string_view ending : {U"ها", U"های", U"هایی", U"ای"}) {
            if (afterWord && wordAt(at, ending)) faults.push_back("a word ending apart: " + std::string(text));
        }
        for (const std::u32string_view prefix : {U"می", U"نمی"}) {
            if (wordAt(at, prefix) && at + prefix.size() + 1 < letters.size() && letters[at + prefix.size()] == U' ' &&
                isLetter(at + prefix.size() + 1)) {
                faults.push_back("a verb's prefix apart: " + std::string(text));
            }
        }
    }
    // One voice to the player, «تو», and neither «شما» nor a verb that goes with it. A lone «شما» is the word itself,
    // as a quiz on pronouns gives it for an answer.
    constexpr std::u32string_view formal[] = {U"شما",    U"کنید",  U"بزنید", U"بدهید",
                                              U"بگیرید", U"باشید", U"دارید", U"هستید"};
    for (std::size_t at = 0; at < letters.size(); ++at) {
        for (const std::u32string_view word : formal) {
            // A verb keeps its prefix: «می‌کنید», «نکنید».
            const bool prefixed = at > 0 && (letters[at - 1] == 0x200C || letters[at - 1] == U'ن') &&
                                  letters.compare(at, word.size(), word) == 0 && !isLetter(at + word.size());
            if ((wordAt(at, word) || prefixed) && letters.size() != word.size())
                faults.push_back("not in the player's voice: " + std::string(text));
        }
    }
    // A word in brackets reads as a placeholder.
    if (text.find_first_of("[]") != std::string_view::npos) faults.push_back("in brackets: " + std::string(text));
    return faults;
}

// A text as Fa shaped it, back in logical order with plain letters, so that the rules above can read a screen. Runs of
// digits and Latin letters come out reversed, which none of the rules looks at.
inline std::string Unshaped(std::string_view shaped) {
    static const std::map<char32_t, char32_t> letters = [] {
        std::map<char32_t, char32_t> forms;
        const std::u32string beh = U"\u0628";
        for (char32_t letter = 0x0621; letter <= 0x06D3; ++letter) {
            const std::u32string alone(1, letter);
            for (const std::u32string& word : {alone, beh + alone, alone + beh, beh + alone + beh}) {
                const std::u32string drawn = Platform::DecodeUtf8(Korvel::Fa::ToFaString(Platform::EncodeUtf8(word)));
                // Drawn right to left, so the letter stands where the word puts it, counted from the end.
                const std::size_t at = drawn.size() - 1 - (word.front() == letter ? 0 : 1);
                if (drawn.size() == word.size() && drawn[at] != letter) forms.emplace(drawn[at], letter);
            }
        }
        return forms;
    }();
    std::string logical;
    std::size_t start = 0;
    while (start <= shaped.size()) {
        const std::size_t end = std::min(shaped.find('\n', start), shaped.size());
        std::u32string line = Platform::DecodeUtf8(shaped.substr(start, end - start));
        for (char32_t& letter : line) {
            if (const auto plain = letters.find(letter); plain != letters.end()) letter = plain->second;
        }
        std::reverse(line.begin(), line.end());
        if (start > 0) logical += '\n';
        logical += Platform::EncodeUtf8(line);
        start = end + 1;
    }
    return logical;
}

}  // namespace Testing
