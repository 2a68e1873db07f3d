// A right-to-left text that is wrapped before it is shaped, so that its lines stay in reading order.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tavrin::Core::CustomControls {

class UIRTLText {
public:
    // The measure gives the drawn width of one shaped line.
    UIRTLText(float width, std::function<float(std::string_view)> measure);

    const std::string& BaseText() const { return baseText_; }
    void SetText(std::string_view text) { baseText_ = text; }
    // The text, broken at blanks to fit the width, and shaped.
    std::string Text() const;

    char LineEnding = '\n';

private:
    float width_;
    std::function<float(std::string_view)> measure_;
    std::string baseText_;
};

}  // namespace Tavrin::Core::CustomControls
