#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace eng {

// The few cryptographic pieces the game needs, so that only this part of the
// engine knows which library provides them.
class Crypto {
public:
    static constexpr std::size_t KeyLength = 32;

    // AES-256 in ECB mode with PKCS#7 padding. Both throw std::runtime_error:
    // on a key that is not 32 bytes, on an input too large, and (decrypting) on
    // a wrong key or damaged padding.
    static std::vector<unsigned char> Aes256EcbEncrypt(const unsigned char* data, std::size_t size,
                                                       const std::string& key);
    static std::vector<unsigned char> Aes256EcbDecrypt(const unsigned char* data, std::size_t size,
                                                       const std::string& key);

    // Standard Base64 with '=' padding.
    static std::string EncodeBase64(const unsigned char* data, std::size_t size);
    // Strict apart from white space, which is skipped; throws std::runtime_error on anything else.
    static std::vector<unsigned char> DecodeBase64(const std::string& text);

    // Bytes from the system's secure random source; false when it fails.
    static bool RandomBytes(unsigned char* out, std::size_t size);
};

}  // namespace eng
