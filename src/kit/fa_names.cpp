// Names that the game composes of several words.
#include <string>
#include <string_view>

#include "kit/fa.h"

namespace Korvel::Fa {

std::string JoinName(std::initializer_list<std::string_view> parts) {
    std::string name;
    for (const std::string_view part : parts) {
        if (part.empty()) continue;
        if (!name.empty()) {
            // The ezafe after a long vowel is written: «طلا» before its maker is «طلای».
            if (name.ends_with("ا") || name.ends_with("و")) name += "ی";
            name += ' ';
        }
        name += part;
    }
    return name;
}

}  // namespace Korvel::Fa
