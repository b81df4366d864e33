// AES and random bytes from OpenSSL, on the desktop.
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <cstdint>
#include <stdexcept>

#include "engine/platform/Crypto.h"

namespace eng {

namespace {

struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

std::vector<unsigned char> Aes256Ecb(bool encrypt, const unsigned char* in, std::size_t size, const std::string& key) {
    if (key.size() != Crypto::KeyLength) throw std::runtime_error("the cipher key is not 32 bytes");
    if (size > static_cast<std::size_t>(INT32_MAX - 32)) throw std::runtime_error("too large");
    CipherContext c;
    if (!c.ctx) throw std::runtime_error("no cipher context");
    auto* k = reinterpret_cast<const unsigned char*>(key.data());
    int ok = encrypt ? EVP_EncryptInit_ex(c.ctx, EVP_aes_256_ecb(), nullptr, k, nullptr)
                     : EVP_DecryptInit_ex(c.ctx, EVP_aes_256_ecb(), nullptr, k, nullptr);
    if (ok != 1) throw std::runtime_error("cipher not available");
    std::vector<unsigned char> out(size + 16);
    int n1 = 0, n2 = 0;
    ok = encrypt ? EVP_EncryptUpdate(c.ctx, out.data(), &n1, in, static_cast<int>(size))
                 : EVP_DecryptUpdate(c.ctx, out.data(), &n1, in, static_cast<int>(size));
    if (ok != 1) throw std::runtime_error("cipher failed");
    ok = encrypt ? EVP_EncryptFinal_ex(c.ctx, out.data() + n1, &n2) : EVP_DecryptFinal_ex(c.ctx, out.data() + n1, &n2);
    if (ok != 1) throw std::runtime_error("wrong key or damaged content");
    out.resize(static_cast<std::size_t>(n1) + static_cast<std::size_t>(n2));
    return out;
}

}  // namespace

std::vector<unsigned char> Crypto::Aes256EcbEncrypt(const unsigned char* data, std::size_t size,
                                                    const std::string& key) {
    return Aes256Ecb(true, data, size, key);
}

std::vector<unsigned char> Crypto::Aes256EcbDecrypt(const unsigned char* data, std::size_t size,
                                                    const std::string& key) {
    return Aes256Ecb(false, data, size, key);
}

bool Crypto::RandomBytes(unsigned char* out, std::size_t size) {
    // RAND_bytes takes an int count; larger requests go in pieces.
    while (size > 0) {
        int n = size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
        if (RAND_bytes(out, n) != 1) return false;
        out += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace eng
