// AES-256 in CBC mode with PKCS#7 padding, and standard Base64. Bytes travel in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Both throw std::invalid_argument unless the key has 32 bytes and the initialisation vector 16.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view initVector);
// Nothing when the length or the padding is wrong.
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view initVector);

std::string Base64Encode(std::string_view bytes);
// Nothing unless the text is padded Base64 without white space.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace Platform
