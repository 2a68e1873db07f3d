// The cipher and Base64 of OpenSSL.
#include "platform/cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace Platform {
namespace {

// Encrypts and decrypts with AES-256 in CBC mode and converts to and from Base64, all through
// OpenSSL's EVP functions. Both directions of the cipher share RunAes, which throws when it is
// called wrongly or AES is missing, and returns nothing when the data cannot be processed.
// Base64Decode also returns nothing for bad text, after stricter checks than OpenSSL's own. No
// state is kept between calls.
constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::optional<std::string> RunAes(std::string_view input, std::string_view key, std::string_view initVector,
                                  bool encrypts) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them, so a shorter key would be
    // read past its end.
    if (key.size() != KeySize || initVector.size() != BlockSize) {
        throw std::invalid_argument("the cipher needs a key of 32 bytes and an initialisation vector of 16");
    }
    // Frees the context on every way out, including the throw below.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(initVector), encrypts)) {
        throw std::runtime_error("AES is not available");
    }
    // Encryption pads with 1 to 16 bytes, so 20 bytes of input become 32 and need this extra room.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The final step writes behind what the update wrote. When decrypting, it fails if the length
    // is no multiple of 16 or the padding is wrong.
    if (!EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view initVector) {
    return RunAes(plain, key, initVector, true).value();
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view initVector) {
    return RunAes(cipher, key, initVector, false);
}

std::string Base64Encode(std::string_view bytes) {
    // Four characters for every three bytes begun, plus one for the zero that OpenSSL appends: 5
    // bytes need 9, and the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.empty()) return "";
    // OpenSSL lets white space and misplaced padding through, and counts the padding as bytes.
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const std::string_view digits = text.substr(0, text.size() - padding);
    // Padding inside the text counts as a bad digit, so "QQ==QQ==" is refused.
    if (text.size() % 4 != 0 || digits.find_first_not_of(Alphabet) != std::string_view::npos) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) < 0) return std::nullopt;
    // OpenSSL yields three bytes for "QQ==", of which the padding accounts for two, leaving "A".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Platform
