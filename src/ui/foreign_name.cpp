// Cleans and shortens a name.
#include "ui/foreign_name.h"

#include <cstddef>

#include "engine/stage.h"
#include "kit/fa.h"
#include "platform/utf8.h"

namespace Korvel {

// Replaces what the font cannot show by single spaces, drops those at either end, and then
// shortens the rest until its shaped form fits the width.
std::string ShapeForeignName(std::string_view name, float mostEms) {
    // Marks have no width, so the width alone is no limit.
    constexpr std::size_t mostLetters = 40;
    Platform::FontMetrics& fonts = Engine::Stage::Current().Fonts();
    std::u32string letters;
    for (const char32_t letter : Platform::DecodeUtf8(name)) {
        if (letter > U' ' && fonts.HasGlyphs(Platform::EncodeUtf8(letter))) {
            letters += letter;
        } else if (!letters.empty() && letters.back() != U' ') {
            letters += U' ';
        }
        if (letters.size() == mostLetters) break;
    }
    if (letters.ends_with(U' ')) letters.pop_back();
    if (letters.empty()) return Fa::ToFaString("بی‌نام");

    std::string shaped = Fa::ToFaString(Platform::EncodeUtf8(letters));
    while (!letters.empty() && fonts.Width(shaped, Engine::FontWeight::Bold) > mostEms) {
        letters.pop_back();
        // Each cut is made in the unshaped letters and shaped again, because a Persian letter's
        // form depends on its neighbours. The dots are measured along with the name.
        shaped = Fa::ToFaString(Platform::EncodeUtf8(letters) + "...");
    }
    return shaped;
}

}  // namespace Korvel
