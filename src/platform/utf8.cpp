// Reads and writes UTF-8.
#include "platform/utf8.h"

#include <bit>
#include <optional>

namespace Platform {
namespace {

// Turns UTF-8 bytes into code points and code points back into bytes, putting U+FFFD in place of
// whatever has no valid form. Decoding takes one sequence at a time off the front of the text.
// Both directions share one range check and one table of sizes, so a sequence is accepted only in
// the length that the encoder would give it.
constexpr char32_t Replacement = 0xFFFD;

bool IsCodePoint(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

std::size_t EncodedSize(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

// The text must not be empty, since its first byte is read unchecked.
std::optional<char32_t> DecodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return lead;
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size < 2 || size > 4 || size > text.size()) return std::nullopt;
    char32_t value = lead & (0x7F >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        value = value << 6 | (byte & 0x3F);
    }
    // Surrogates and overlong forms end here: C0 80 decodes to 0, whose size is 1 and not 2.
    if (!IsCodePoint(value) || EncodedSize(value) != size) return std::nullopt;
    return value;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        const auto codePoint = DecodeFirst(text);
        codePoints += codePoint.value_or(Replacement);
        // A bad sequence costs a single byte, so that reading resumes at the very next one: E2 82
        // 41 gives two replacements and then the letter A.
        text.remove_prefix(codePoint ? EncodedSize(*codePoint) : 1);
    }
    return codePoints;
}

std::string EncodeUtf8(char32_t codePoint) {
    if (!IsCodePoint(codePoint)) codePoint = Replacement;
    const std::size_t size = EncodedSize(codePoint);
    std::string bytes(size, '\0');
    for (std::size_t i = size - 1; i > 0; --i, codePoint >>= 6) bytes[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
    // The shift leaves as many leading ones in the low byte as there are bytes, and the cast drops
    // the rest. For two bytes it is 0x3FC0, so U+00E9 becomes C3 A9.
    bytes[0] = static_cast<char>(size == 1 ? codePoint : (0xFF00 >> size | codePoint));
    return bytes;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) text += EncodeUtf8(codePoint);
    return text;
}

std::size_t Utf8Length(std::string_view text) {
    return DecodeUtf8(text).size();
}

}  // namespace Platform
