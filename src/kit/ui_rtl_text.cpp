// Wraps a right-to-left text word by word.
#include "kit/ui_rtl_text.h"

#include <utility>

#include "kit/fa.h"

namespace Tavrin::Core::CustomControls {

UIRTLText::UIRTLText(float width, std::function<float(std::string_view)> measure)
    : width_(width), measure_(std::move(measure)) {}

std::string UIRTLText::Text() const {
    std::string wrapped;
    std::string line;
    for (std::string_view rest = baseText_; !rest.empty();) {
        const std::string word(rest.substr(0, rest.find_first_of(" \r\n")));
        if (!line.empty() && !word.empty() && measure_(Korvel::Fa::RtlFix(line + word)) > width_) {
            wrapped += std::exchange(line, "") + LineEnding;
        }
        // The blank or line break after a word stays on the word's line.
        const std::string_view taken = rest.substr(0, word.size() + 1);
        line += taken;
        rest.remove_prefix(taken.size());
        if (line.ends_with('\n') || line.ends_with('\r')) wrapped += std::exchange(line, "");
    }
    return Korvel::Fa::RtlFix(wrapped + line);
}

}  // namespace Tavrin::Core::CustomControls
