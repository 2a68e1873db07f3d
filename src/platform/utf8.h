// Between UTF-8 text and code points.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

// A byte that starts no valid sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// A value that is no code point is written as U+FFFD.
std::string EncodeUtf8(std::u32string_view codePoints);
std::string EncodeUtf8(char32_t codePoint);
// The number of code points.
std::size_t Utf8Length(std::string_view text);

}  // namespace Platform
