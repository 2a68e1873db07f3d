// A single line that the player types into.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/text_mesh.h"

namespace Engine {

// Edits at the end of the line only. It loses the focus on Enter and when it is hidden. Keys reach it through the
// scene's touch dispatcher, and not while something drawn over it holds the screen.
class TextEntry final : public Component {
public:
    Handle<TextMesh> ValueTextMesh;
    // Shown while the line is empty.
    Handle<Object> PlaceholderObject;
    // Shown while it has the focus. The caret is moved to the end of the text.
    Handle<Object> FocusObject;
    Handle<Object> CaretObject;

    // In characters.
    int MaxLength = 25;
    // Changes typed or pasted text before it is taken.
    std::function<std::string(std::string_view)> Filter;
    // Gives the visual form of the line.
    std::function<std::string(std::string_view)> Shape;
    // Raised by typing, not by SetValue.
    Signal<> OnChanged;

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);

    bool HasFocus() const;
    void Focus();
    void Blur();

    void Insert(std::string_view text);
    void EraseLast();

private:
    void Enabled() override { Refresh(); }
    void Disabled() override { Blur(); }
    void Refresh();

    std::string value_;
};

}  // namespace Engine
