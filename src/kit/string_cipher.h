// Enciphers texts with AES-256 in CBC mode and writes them as Base64.
#pragma once

#include <string>
#include <string_view>

// The initialisation vector is a fixed setting, so equal texts give equal cipher texts. Stored keys are found that way.
namespace Tavrin::Core::StringCipher {

// The key is 32 ASCII characters.
std::string Encrypt(std::string_view value, std::string_view key);
// Throws for a text that is not Base64 or whose padding is wrong.
std::string Decrypt(std::string_view cipherValue, std::string_view key);

}  // namespace Tavrin::Core::StringCipher
