/*
 * Checks AES-256 in ECB mode, Base64 and the random byte source of eng::Crypto. Known vectors fix
 * the expected output, round trips check that decoding undoes encoding, and malformed input has to
 * throw std::runtime_error. The last test folds many ciphertexts into one number to hold different
 * builds to the same bytes.
 */
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Reads two hex digits per byte, so "603d" gives 0x60 and 0x3d; a single digit left at the end is
// dropped.
std::string Bytes(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::string TextOf(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }

// The pointer is valid only while the string lives and is not changed.
const unsigned char* Data(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

TEST(CryptoTest, Aes256EcbMatchesTheStandardVectorAndPadsAFullBlockWithAnother) {
    // The ECB-AES256 example of NIST SP 800-38A, block 1.
    const std::string key = Bytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string plain = Bytes("6bc1bee22e409f96e93d7e117393172a");
    auto cipher = eng::Crypto::Aes256EcbEncrypt(Data(plain), plain.size(), key);
    ASSERT_EQ(cipher.size(), 32u) << "PKCS#7 adds a whole block to a whole block";
    EXPECT_EQ(TextOf(cipher).substr(0, 16), Bytes("f3eed1bdb5d2a03c064b5a7e3db181f8"));
    EXPECT_EQ(TextOf(eng::Crypto::Aes256EcbDecrypt(cipher.data(), cipher.size(), key)), plain);

    std::string other = key;
    // Flipping one key bit garbles the decrypted block, and the padding check then fails. Key and
    // data are fixed, so the result is the same on each run.
    other[0] ^= 1;
    EXPECT_THROW(eng::Crypto::Aes256EcbDecrypt(cipher.data(), cipher.size(), other), std::runtime_error);
    // A key of 31 bytes must be refused, not padded or cut to fit.
    EXPECT_THROW(eng::Crypto::Aes256EcbEncrypt(Data(plain), plain.size(), key.substr(1)), std::runtime_error);
}

TEST(CryptoTest, Base64FollowsTheStandardAndRejectsAnythingButWhiteSpace) {
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(eng::Crypto::EncodeBase64(Data(plain), plain.size()), coded) << plain;
        EXPECT_EQ(TextOf(eng::Crypto::DecodeBase64(coded)), plain) << coded;
    }
    EXPECT_EQ(TextOf(eng::Crypto::DecodeBase64(" Zm9v\nYmFy\t")), "foobar");
    // In turn: a length that is no multiple of four, a character outside the alphabet, a digit
    // after padding, a lone digit that holds only 6 bits, and data after the padded end.
    for (const char* bad : {"Zm9", "Zm9v!A==", "Zg=a", "Z===", "Zg==Zm9v"})
        EXPECT_THROW(eng::Crypto::DecodeBase64(bad), std::runtime_error) << bad;
}

TEST(CryptoTest, RandomBytesFillTheWholeBuffer) {
    std::vector<unsigned char> a(64, 0), b(64, 0);
    ASSERT_TRUE(eng::Crypto::RandomBytes(a.data(), a.size()));
    ASSERT_TRUE(eng::Crypto::RandomBytes(b.data(), b.size()));
    // Two equal buffers of 64 random bytes are too unlikely to matter, so equality means the
    // source failed.
    EXPECT_NE(a, b);
    EXPECT_NE(a, std::vector<unsigned char>(64, 0));
}

TEST(CryptoTest, EveryLengthAndKeyGivesTheBytesRecordedHere) {
    // The browser build runs this file too, with another AES library: both must
    // give these bytes, so a save written by either reads in the other.
    std::uint32_t seed = 12345;
    // Unsigned arithmetic wraps the same way everywhere, so each platform draws the same bytes.
    // The digest depends on the order of the draws: one call more or less changes all that follow.
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<unsigned char>(seed >> 16);
    };
    std::uint64_t digest = 1469598103934665603ull;
    for (int k = 0; k < 4; ++k) {
        std::string key;
        for (int i = 0; i < 32; ++i) key += "0123456789abcdefghijklmnopqrstuvwxyz"[next() % 36];
        // Covers each remainder modulo 16, the empty input and up to five whole blocks.
        for (std::size_t size = 0; size <= 80; ++size) {
            std::string plain;
            for (std::size_t i = 0; i < size; ++i) plain += static_cast<char>(next());
            auto cipher = eng::Crypto::Aes256EcbEncrypt(Data(plain), plain.size(), key);
            // Padding adds 1 to 16 bytes: 0 and 15 give 16, while 16 gives 32.
            ASSERT_EQ(cipher.size(), (size / 16 + 1) * 16) << size;
            for (unsigned char c : cipher) digest = (digest ^ c) * 1099511628211ull;
            ASSERT_EQ(TextOf(eng::Crypto::Aes256EcbDecrypt(cipher.data(), cipher.size(), key)), plain) << size;
            // A cut ciphertext is never taken for a save.
            EXPECT_THROW(eng::Crypto::Aes256EcbDecrypt(cipher.data(), cipher.size() - 1, key), std::runtime_error);
        }
    }
    // Covers 4 keys times 81 lengths. Changing the seed, the key alphabet, the lengths or the loop
    // order calls for a newly recorded value.
    EXPECT_EQ(digest, 3550016192043333292ull);
}
