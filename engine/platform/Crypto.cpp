/*
 * Wraps OpenSSL's AES-256-ECB and random bytes, and converts to and from Base64 with its own code.
 * Both cipher calls share one routine that differs only in direction and reports failure by
 * exception, as the Base64 decoder does; RandomBytes returns false instead. No state is kept
 * between calls.
 */
#include "engine/platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <stdexcept>

namespace eng {

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kBase64. '=' gives -1 as well, so the decoder has to deal with padding before it
// asks.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Frees the context on every way out, including the throws in Aes256Ecb.
struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

std::vector<unsigned char> Aes256Ecb(bool encrypt, const unsigned char* in, std::size_t size, const std::string& key) {
    if (key.size() != Crypto::KeyLength) throw std::runtime_error("the cipher key is not 32 bytes");
    // The library takes int lengths; the margin leaves room for the padding as well.
    if (size > static_cast<std::size_t>(INT32_MAX - 32)) throw std::runtime_error("too large");
    CipherContext c;
    if (!c.ctx) throw std::runtime_error("no cipher context");
    auto* k = reinterpret_cast<const unsigned char*>(key.data());
    // The last argument is the IV, which ECB does not use.
    int ok = encrypt ? EVP_EncryptInit_ex(c.ctx, EVP_aes_256_ecb(), nullptr, k, nullptr)
                     : EVP_DecryptInit_ex(c.ctx, EVP_aes_256_ecb(), nullptr, k, nullptr);
    if (ok != 1) throw std::runtime_error("cipher not available");
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes become 32, and 16 also
    // become 32.
    std::vector<unsigned char> out(size + 16);
    int n1 = 0, n2 = 0;
    ok = encrypt ? EVP_EncryptUpdate(c.ctx, out.data(), &n1, in, static_cast<int>(size))
                 : EVP_DecryptUpdate(c.ctx, out.data(), &n1, in, static_cast<int>(size));
    if (ok != 1) throw std::runtime_error("cipher failed");
    // Writes the last padded block after the n1 bytes already there or, when decrypting, checks
    // and strips the padding. Encrypting 20 bytes gives n1 = 16 and n2 = 16, and the buffer of 36
    // is cut to 32.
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

std::string Crypto::EncodeBase64(const unsigned char* data, std::size_t size) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((size + 2) / 3 * 4);
    for (std::size_t i = 0; i < size; i += 3) {
        // Three bytes form 24 bits, read out as four 6-bit indexes; missing bytes count as zero.
        // The single byte 0x4D gives 0x4D0000, so indexes 19 and 16, and "TQ==".
        unsigned v = static_cast<unsigned>(data[i]) << 16;
        if (i + 1 < size) v |= static_cast<unsigned>(data[i + 1]) << 8;
        if (i + 2 < size) v |= data[i + 2];
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += i + 1 < size ? kBase64[(v >> 6) & 63] : '=';
        out += i + 2 < size ? kBase64[v & 63] : '=';
    }
    return out;
}

std::vector<unsigned char> Crypto::DecodeBase64(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) s += c;
    // Checked after white space is gone, so wrapped lines are fine. Empty text passes and gives no
    // bytes.
    if (s.size() % 4 != 0) throw std::runtime_error("not Base64 (length)");
    std::vector<unsigned char> out;
    out.reserve(s.size() / 4 * 3);
    for (std::size_t i = 0; i < s.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s[i + k];
            // '=' is accepted only as the third or fourth character of the last group; elsewhere
            // it falls through and is rejected.
            if (c == '=' && i + 4 == s.size() && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            // Data after padding, as in "TQ=A", is an error.
            if (pad) throw std::runtime_error("not Base64 (padding)");
            v[k] = Base64Value(c);
            if (v[k] < 0) throw std::runtime_error("not Base64");
        }
        // Each '=' stands for one byte less: "TQ==" gives n = 0x4D0000 with pad 2, so just 0x4D is
        // written.
        unsigned n = (unsigned(v[0]) << 18) | (unsigned(v[1]) << 12) | (unsigned(v[2]) << 6) | unsigned(v[3]);
        out.push_back(static_cast<unsigned char>(n >> 16));
        if (pad < 2) out.push_back(static_cast<unsigned char>(n >> 8));
        if (pad < 1) out.push_back(static_cast<unsigned char>(n));
    }
    return out;
}

// A size of 0 succeeds without asking the library. After a failure part of the buffer may be
// filled, so the caller must not use it.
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
