// AES and random bytes from OpenSSL, on the desktop.
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/platform/CryptoCipher.h"

namespace eng::cipher {

namespace {
// Owns the context for one pass, so each early return below frees it; EVP_CIPHER_CTX_free accepts
// null.
struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};
}  // namespace

int Aes256Ecb(bool encrypt, const unsigned char* key, const unsigned char* in, int size, unsigned char* out) {
    CipherContext c;
    if (!c.ctx) return kUnavailable;
    int ok = encrypt ? EVP_EncryptInit_ex(c.ctx, EVP_aes_256_ecb(), nullptr, key, nullptr)
                     : EVP_DecryptInit_ex(c.ctx, EVP_aes_256_ecb(), nullptr, key, nullptr);
    if (ok != 1) return kUnavailable;
    int n1 = 0, n2 = 0;
    ok = encrypt ? EVP_EncryptUpdate(c.ctx, out, &n1, in, size) : EVP_DecryptUpdate(c.ctx, out, &n1, in, size);
    if (ok != 1) return kRefused;
    // Final handles the padding and appends after the n1 bytes already written. Encrypting 20
    // bytes gives 16 from Update and 16 here, 32 in all; decrypting those gives 16, then 4 once
    // the padding checks out.
    ok = encrypt ? EVP_EncryptFinal_ex(c.ctx, out + n1, &n2) : EVP_DecryptFinal_ex(c.ctx, out + n1, &n2);
    if (ok != 1) return kRefused;
    return n1 + n2;
}

// RAND_bytes reports failure as 0 or -1, so only 1 counts.
bool RandomBytes(unsigned char* out, int size) { return RAND_bytes(out, size) == 1; }

}  // namespace eng::cipher
