#pragma once
// What each platform's cryptographic library gives Crypto (Crypto.cpp): one
// AES-256-ECB pass with PKCS#7 padding and a piece of secure random bytes.
// The checks, the buffer and the messages are Crypto's, the same for all.
namespace eng::cipher {

// The outcome of Aes256Ecb below 0.
constexpr int kUnavailable = -1;  // the library has no such cipher here
constexpr int kRefused = -2;      // a wrong key or damaged padding (decrypting)

// Encrypts or decrypts `size` bytes at `in` with the 32-byte `key` into
// `out`, which has room for size + 16; returns the length written or one of
// the outcomes above.
int Aes256Ecb(bool encrypt, const unsigned char* key, const unsigned char* in, int size, unsigned char* out);

// Fills `size` bytes at `out`; false when the source fails.
bool RandomBytes(unsigned char* out, int size);

}  // namespace eng::cipher
