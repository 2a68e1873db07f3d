// Joins Persian letters and puts each line into the order in which it is drawn.
#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>

#include "kit/fa.h"
#include "platform/utf8.h"

namespace Korvel::Fa {
namespace {

enum Form { Isolated, Final, Initial, Medial };
using Forms = std::array<char32_t, 4>;

struct Letter {
    char32_t Base;
    Forms Shapes;
};

constexpr Letter PersianLetters[] = {
    {0x0627, {0xFE8D, 0xFE8E, 0xFE8D, 0xFE8E}},  // alef
    {0x0628, {0xFE8F, 0xFE90, 0xFE91, 0xFE92}},  // beh
    {0x067E, {0xFB56, 0xFB57, 0xFB58, 0xFB59}},  // peh
    {0x062A, {0xFE95, 0xFE96, 0xFE97, 0xFE98}},  // teh
    {0x062B, {0xFE99, 0xFE9A, 0xFE9B, 0xFE9C}},  // theh
    {0x062C, {0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0}},  // jeem
    {0x0686, {0xFB7A, 0xFB7B, 0xFB7C, 0xFB7D}},  // tcheh
    {0x062D, {0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4}},  // hah
    {0x062E, {0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8}},  // khah
    {0x062F, {0xFEA9, 0xFEAA, 0xFEA9, 0xFEAA}},  // dal
    {0x0630, {0xFEAB, 0xFEAC, 0xFEAB, 0xFEAC}},  // thal
    {0x0631, {0xFEAD, 0xFEAE, 0xFEAD, 0xFEAE}},  // reh
    {0x0632, {0xFEAF, 0xFEB0, 0xFEAF, 0xFEB0}},  // zain
    {0x0698, {0xFB8A, 0xFB8B, 0xFB8A, 0xFB8B}},  // jeh
    {0x0633, {0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4}},  // seen
    {0x0634, {0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8}},  // sheen
    {0x0635, {0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC}},  // sad
    {0x0636, {0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0}},  // dad
    {0x0637, {0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4}},  // tah
    {0x0638, {0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8}},  // zah
    {0x0639, {0xFEC9, 0xFECA, 0xFECB, 0xFECC}},  // ain
    {0x063A, {0xFECD, 0xFECE, 0xFECF, 0xFED0}},  // ghain
    {0x0641, {0xFED1, 0xFED2, 0xFED3, 0xFED4}},  // feh
    {0x0642, {0xFED5, 0xFED6, 0xFED7, 0xFED8}},  // qaf
    {0x06A9, {0xFB8E, 0xFB8F, 0xFB90, 0xFB91}},  // keheh
    {0x06AF, {0xFB92, 0xFB93, 0xFB94, 0xFB95}},  // gaf
    {0x0644, {0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0}},  // lam
    {0x0645, {0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4}},  // meem
    {0x0646, {0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8}},  // noon
    {0x0648, {0xFEED, 0xFEEE, 0xFEED, 0xFEEE}},  // waw
    {0x0647, {0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC}},  // heh
    {0x06CC, {0xFBFC, 0xFBFD, 0xFBFE, 0xFBFF}},  // farsi yeh
    {0x0622, {0xFE81, 0xFE82, 0xFE81, 0xFE82}},  // alef with madda above
};

constexpr Letter ArabicVariants[] = {
    {0x064A, {0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4}},  // yeh
    {0x0629, {0xFE93, 0xFE94, 0xFE93, 0xFE94}},  // teh marbuta
    {0x0649, {0xFEEF, 0xFEF0, 0xFEEF, 0xFEF0}},  // alef maksura
    {0x0624, {0xFE85, 0xFE86, 0xFE85, 0xFE86}},  // waw with hamza above
    {0x0623, {0xFE83, 0xFE84, 0xFE83, 0xFE84}},  // alef with hamza above
    {0x0625, {0xFE87, 0xFE88, 0xFE87, 0xFE88}},  // alef with hamza below
    {0x0643, {0xFED9, 0xFEDA, 0xFEDB, 0xFEDC}},  // kaf
    {0x0626, {0xFE89, 0xFE8A, 0xFE8B, 0xFE8C}},  // yeh with hamza above
};

// A letter is known by its base code and by its isolated form. Null for any other character.
const Forms* FormsOf(char32_t character) {
    static const auto charStorage = [] {
        std::unordered_map<char32_t, Forms> table;
        for (const Letter& letter : PersianLetters) {
            table[letter.Base] = table[letter.Shapes[Isolated]] = letter.Shapes;
            // Standing alone, a Persian letter keeps the code that it came with.
            table[letter.Base][Isolated] = letter.Base;
        }
        for (const Letter& letter : ArabicVariants) table[letter.Base] = table[letter.Shapes[Isolated]] = letter.Shapes;
        return table;
    }();
    const auto found = charStorage.find(character);
    return found == charStorage.end() ? nullptr : &found->second;
}

// A letter that never joins the next one has no medial form of its own.
bool JoinsNext(char32_t character) {
    const Forms* forms = FormsOf(character);
    return forms && (*forms)[Medial] != (*forms)[Final];
}

char32_t Shape(std::u32string_view line, std::size_t at) {
    const Forms* forms = FormsOf(line[at]);
    if (!forms) return line[at];
    const bool joinsPrevious = at > 0 && JoinsNext(line[at - 1]);
    const bool letterFollows = at + 1 < line.size() && FormsOf(line[at + 1]);
    if (letterFollows) return (*forms)[joinsPrevious ? Medial : Initial];
    return (*forms)[joinsPrevious ? Final : Isolated];
}

// Walks the line from its end: Persian characters one by one, each run of others as a whole.
void AppendVisualLine(std::u32string_view line, std::u32string& visual) {
    for (std::size_t end = line.size(); end > 0;) {
        std::size_t start = end - 1;
        if (isFarsi(line[start])) {
            visual += Shape(line, start);
        } else {
            while (start > 0 && !isFarsi(line[start - 1])) --start;
            visual += line.substr(start, end - start);
        }
        end = start;
    }
}

std::string ToVisual(std::u32string_view text) {
    std::u32string visual;
    visual.reserve(text.size());
    while (!text.empty()) {
        const std::u32string_view line = text.substr(0, text.find_first_of(U"\r\n"));
        AppendVisualLine(line, visual);
        text.remove_prefix(line.size());
        if (!text.empty()) text.remove_prefix(text.starts_with(U"\r\n") ? 2 : 1);
        if (!text.empty()) visual += U'\n';
    }
    return Platform::EncodeUtf8(visual);
}

}  // namespace

bool isFarsi(char32_t character) {
    return (character >= 0x0600 && character <= 0x06FF) || (character >= 0xFE70 && character <= 0xFEFF);
}

std::string ToFaString(std::string_view input) {
    return ToVisual(Platform::DecodeUtf8(input));
}

std::string RtlFix(std::string_view input) {
    std::u32string text = Platform::DecodeUtf8(input);
    std::ranges::replace(text, U'\uFEF1', U'\u06CC');
    std::ranges::replace(text, U'\uFED9', U'\u06A9');
    std::ranges::replace(text, U'\uFE83', U'\u0622');
    return ToVisual(text);
}

}  // namespace Korvel::Fa
