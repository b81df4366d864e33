// AES and random bytes in the browser. OpenSSL is not built for WebAssembly
// here; the cipher is @noble/ciphers (an audited pure JavaScript AES), bundled
// into the page at build time as globalThis.liuyanAes, and random bytes come
// from the browser's crypto.getRandomValues.
#include <emscripten/emscripten.h>

#include <climits>
#include <stdexcept>

#include "engine/platform/Crypto.h"

// Returns the output length, -1 when the bundled cipher is missing, -2 when it
// refused the input (a wrong key or damaged padding on decryption).
// clang-format off
EM_JS(int, liuyan_aes256_ecb, (int encrypt, const unsigned char* key, const unsigned char* input, int size,
                               unsigned char* out), {
    const aes = globalThis.liuyanAes;
    if (!aes) return -1;
    try {
        const k = HEAPU8.slice(key, key + 32);
        const data = HEAPU8.slice(input, input + size);
        const r = encrypt ? aes.encrypt(k, data) : aes.decrypt(k, data);
        HEAPU8.set(r, out);
        return r.length;
    } catch (e) {
        return -2;
    }
});

EM_JS(int, liuyan_random_bytes, (unsigned char* out, int size), {
    const c = globalThis.crypto;
    if (!c || !c.getRandomValues) return 0;
    // getRandomValues fills at most 65536 bytes a call.
    for (let done = 0; done < size; done += 65536) {
        const n = Math.min(65536, size - done);
        const chunk = new Uint8Array(n);
        c.getRandomValues(chunk);
        HEAPU8.set(chunk, out + done);
    }
    return 1;
});
// clang-format on

namespace eng {

namespace {

std::vector<unsigned char> Aes256Ecb(bool encrypt, const unsigned char* in, std::size_t size, const std::string& key) {
    if (key.size() != Crypto::KeyLength) throw std::runtime_error("the cipher key is not 32 bytes");
    if (size > static_cast<std::size_t>(INT_MAX - 32)) throw std::runtime_error("too large");
    std::vector<unsigned char> out(size + 16);
    int n = liuyan_aes256_ecb(encrypt ? 1 : 0, reinterpret_cast<const unsigned char*>(key.data()), in,
                              static_cast<int>(size), out.data());
    if (n == -1) throw std::runtime_error("cipher not available");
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

bool Crypto::RandomBytes(unsigned char* out, std::size_t size) {
    while (size > 0) {
        int n = size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
        if (liuyan_random_bytes(out, n) != 1) return false;
        out += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace eng
