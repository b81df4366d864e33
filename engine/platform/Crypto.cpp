/*
 * Encrypts and decrypts with AES-256 in ECB mode, fills buffers with random bytes and converts to
 * and from Base64. The cipher and the random bytes come from a separate backend, while Base64 is
 * done here. Bad keys, sizes or content are reported by throwing std::runtime_error, but a failure
 * of the random source is a false return that the caller has to check. The calls share no changing
 * state, so they can be used in whatever order the caller needs.
 */
#include "engine/platform/Crypto.h"

#include <cctype>
#include <climits>
#include <stdexcept>

#include "engine/platform/CryptoCipher.h"

namespace eng {

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for '=' as well, so the decoder must deal with padding before it asks.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

std::vector<unsigned char> Aes256Ecb(bool encrypt, const unsigned char* in, std::size_t size, const std::string& key) {
    if (key.size() != Crypto::KeyLength) throw std::runtime_error("the cipher key is not 32 bytes");
    // The backend counts in int; the margin keeps the size plus the extra block below within its
    // range.
    if (size > static_cast<std::size_t>(INT_MAX - 32)) throw std::runtime_error("too large");
    // Leaves room for one 16-byte block beyond the input; the resize below cuts the buffer to the
    // length the backend reports.
    std::vector<unsigned char> out(size + 16);
    int n = cipher::Aes256Ecb(encrypt, reinterpret_cast<const unsigned char*>(key.data()), in, static_cast<int>(size),
                              out.data());
    // Tested ahead of the general failure, so that a missing cipher gets its own message.
    if (n == cipher::kUnavailable) throw std::runtime_error("cipher not available");
    if (n < 0) throw std::runtime_error(encrypt ? "cipher failed" : "wrong key or damaged content");
    out.resize(static_cast<std::size_t>(n));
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

// On false the buffer may be partly filled and must not be used. A size of 0 succeeds without
// asking the backend.
bool Crypto::RandomBytes(unsigned char* out, std::size_t size) {
    // The sources take an int count; larger requests go in pieces.
    while (size > 0) {
        int n = size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
        if (!cipher::RandomBytes(out, n)) return false;
        out += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string Crypto::EncodeBase64(const unsigned char* data, std::size_t size) {
    std::string out;
    // Every three bytes, or a remainder, become four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((size + 2) / 3 * 4);
    for (std::size_t i = 0; i < size; i += 3) {
        // Packs up to three bytes into 24 bits and cuts them into four 6-bit indexes. The single
        // byte 77 gives 19, 16 and two places without data: "TQ==".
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
    // Whitespace is dropped first, so text wrapped over lines decodes. The cast matters because
    // isspace is undefined for negative values.
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) s += c;
    if (s.size() % 4 != 0) throw std::runtime_error("not Base64 (length)");
    std::vector<unsigned char> out;
    out.reserve(s.size() / 4 * 3);
    for (std::size_t i = 0; i < s.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s[i + k];
            // Padding counts only in the last two places of the last group; an '=' elsewhere falls
            // through and is refused.
            if (c == '=' && i + 4 == s.size() && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            // Once padding has begun, only more padding may follow, so "TQ=A" is refused.
            if (pad) throw std::runtime_error("not Base64 (padding)");
            v[k] = Base64Value(c);
            if (v[k] < 0) throw std::runtime_error("not Base64");
        }
        // Rebuilds the 24 bits, and each '=' means one byte fewer: "TQ==" gives 19 << 18 | 16 <<
        // 12, whose top byte is 77, and the other two are left out.
        unsigned n = (unsigned(v[0]) << 18) | (unsigned(v[1]) << 12) | (unsigned(v[2]) << 6) | unsigned(v[3]);
        out.push_back(static_cast<unsigned char>(n >> 16));
        if (pad < 2) out.push_back(static_cast<unsigned char>(n >> 8));
        if (pad < 1) out.push_back(static_cast<unsigned char>(n));
    }
    return out;
}

}  // namespace eng
