// AES and random bytes in the browser. OpenSSL is not built for WebAssembly
// here; the cipher is @noble/ciphers (an audited pure JavaScript AES), bundled
// into the page at build time as globalThis.liuyanAes, and random bytes come
// from the browser's crypto.getRandomValues.
#include <emscripten/emscripten.h>

#include "engine/platform/CryptoCipher.h"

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

namespace eng::cipher {

int Aes256Ecb(bool encrypt, const unsigned char* key, const unsigned char* in, int size, unsigned char* out) {
    int n = liuyan_aes256_ecb(encrypt ? 1 : 0, key, in, size, out);
    return n == -1 ? kUnavailable : n < 0 ? kRefused : n;
}

bool RandomBytes(unsigned char* out, int size) { return liuyan_random_bytes(out, size) == 1; }

}  // namespace eng::cipher
