// Enciphers texts with AES-256 in CBC mode and writes them as Base64.
#include "kit/string_cipher.h"

#include <stdexcept>

#include "kit/settings.h"
#include "platform/cipher.h"

namespace Tavrin::Core::StringCipher {

std::string Encrypt(std::string_view value, std::string_view key) {
    return Platform::Base64Encode(Platform::AesEncrypt(value, key, Korvel::CurrentSettings().initVectorBytes));
}

std::string Decrypt(std::string_view cipherValue, std::string_view key) {
    const auto bytes = Platform::Base64Decode(cipherValue);
    if (!bytes) throw std::runtime_error("The cipher text is not Base64");
    const auto plain = Platform::AesDecrypt(*bytes, key, Korvel::CurrentSettings().initVectorBytes);
    if (!plain) throw std::runtime_error("The cipher text is damaged or was made with another key");
    return *plain;
}

}  // namespace Tavrin::Core::StringCipher
