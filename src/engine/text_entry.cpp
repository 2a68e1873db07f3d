// Typing, pasting and the focus.
#include "engine/text_entry.h"

#include <utility>

#include "engine/stage.h"
#include "platform/utf8.h"

namespace Engine {

void TextEntry::SetValue(std::string value) {
    value_ = std::move(value);
    Refresh();
}

bool TextEntry::HasFocus() const {
    return Stage::Current().Input().Focus.Get() == this;
}

void TextEntry::Focus() {
    // The focus moves before either entry refreshes, because Refresh asks HasFocus: the previous
    // entry then hides its caret and this one shows its own.
    const Handle<TextEntry> previous = std::exchange(Stage::Current().Input().Focus, this);
    if (previous) previous->Refresh();
    Refresh();
}

void TextEntry::Blur() {
    // Disabled calls this for an entry that is being hidden, so one without the focus must not
    // clear another's.
    if (!HasFocus()) return;
    Stage::Current().Input().Focus = nullptr;
    Refresh();
}

void TextEntry::Insert(std::string_view text) {
    std::u32string line = Platform::DecodeUtf8(value_);
    // Filter gets the whole text at once; the checks below then judge its result character by
    // character.
    for (const char32_t c : Platform::DecodeUtf8(Filter ? Filter(text) : std::string(text))) {
        const bool isControl = c < U' ' || (c >= 0x7F && c < 0xA0) || c == 0xFFFD;
        // At the limit the rest is dropped, not the whole text: with 23 of 25 taken, pasting
        // "abcd" adds "ab".
        if (isControl || std::ssize(line) >= MaxLength) continue;
        if (Stage::Current().Fonts().HasGlyphs(Platform::EncodeUtf8(c))) line += c;
    }
    SetValue(Platform::EncodeUtf8(line));
    OnChanged();
}

void TextEntry::EraseLast() {
    std::u32string line = Platform::DecodeUtf8(value_);
    // An empty line returns here, so OnChanged is not raised.
    if (line.empty()) return;
    line.pop_back();
    SetValue(Platform::EncodeUtf8(line));
    OnChanged();
}

void TextEntry::Refresh() {
    ValueTextMesh->SetText(Shape ? Shape(value_) : value_);
    if (PlaceholderObject) PlaceholderObject->SetActive(value_.empty());
    if (FocusObject) FocusObject->SetActive(HasFocus());
    if (!CaretObject) return;
    CaretObject->SetActive(HasFocus());
    if (!CaretObject->IsShown()) return;

    // A line that shaping has turned round ends at its left.
    const Rect ink = ValueTextMesh->InkBounds();
    constexpr float distance = 4;
    const float end = ValueTextMesh->Text() != value_ ? ink.x - distance : ink.Right() + distance;
    // Shifts the offset by the gap between the wanted and the present centre: offset 10, centre 50
    // and end 80 give 40.
    CaretObject->SetOffset({CaretObject->Offset().x + end - CaretObject->Bounds().Centre().x, 0});
}

}  // namespace Engine
