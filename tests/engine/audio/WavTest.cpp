/*
 * Encodes small sample sets and compares the bytes with the WAV layout, then checks the float to
 * 16-bit conversion and the file written to disk. The helpers rebuild little-endian numbers and
 * four-character tags from the byte vector, so the checks do not depend on the host's byte order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "engine/audio/synth/Synth.h"

namespace {
using namespace eng::synth;

std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The top byte is widened to unsigned before the shift; as a plain int, a byte of 128 or more
    // shifted by 24 would reach the sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
std::uint16_t Read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint16_t(b[at] | (b[at + 1] << 8));
}
std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + at, b.begin() + at + 4);
}

TEST(Wav, HeaderDescribesTheSamples) {
    for (int channels : {1, 2}) {
        Pcm pcm;
        pcm.channels = channels;
        // Six samples of two bytes give 12 data bytes for either channel count: six mono frames or
        // three stereo ones.
        pcm.samples = {0, 1, -1, 32767, -32768, 0x1234};
        const std::vector<std::uint8_t> wav = EncodeWav(pcm);
        ASSERT_EQ(wav.size(), 44u + 12u);
        EXPECT_EQ(Tag(wav, 0), "RIFF");
        EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
        EXPECT_EQ(Tag(wav, 8), "WAVE");
        EXPECT_EQ(Tag(wav, 12), "fmt ");
        EXPECT_EQ(Read32(wav, 16), 16u);
        EXPECT_EQ(Read16(wav, 20), 1u) << "PCM";
        EXPECT_EQ(Read16(wav, 22), channels);
        EXPECT_EQ(Read32(wav, 24), 44100u);
        EXPECT_EQ(Read32(wav, 28), 44100u * 2 * channels);
        EXPECT_EQ(Read16(wav, 32), 2 * channels);
        EXPECT_EQ(Read16(wav, 34), 16u);
        EXPECT_EQ(Tag(wav, 36), "data");
        EXPECT_EQ(Read32(wav, 40), 12u);
        for (std::size_t i = 0; i < pcm.samples.size(); ++i)
            EXPECT_EQ(std::int16_t(Read16(wav, 44 + 2 * i)), pcm.samples[i]) << "sample " << i;
    }
}

TEST(Wav, ConversionClampsAtFullScale) {
    const Pcm pcm = ToPcm(Buffer{1, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.5f, -3.0f}});
    // Both ends scale by 32767: 0.5 gives 16383.5, which rounds to 16384, and -3.0 clamps to -1.0,
    // so the lowest result is -32767 and not -32768.
    const std::vector<std::int16_t> want = {0, 16384, -16384, 32767, -32767, 32767, -32767};
    EXPECT_EQ(pcm.samples, want);
}

TEST(Wav, FileHoldsTheEncodedBytes) {
    // The process id keeps test runs that overlap out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("synth_wav_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const Pcm pcm{1, {1, 2, 3, -4}};
    WriteWav(dir / "a.wav", pcm);
    std::ifstream in(dir / "a.wav", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes, EncodeWav(pcm));
    EXPECT_FALSE(std::filesystem::exists(dir / "a.wav.part"));
    // The parent folder does not exist, so the write has to fail with an exception.
    EXPECT_THROW(WriteWav(dir / "missing" / "b.wav", pcm), std::runtime_error);
    std::filesystem::remove_all(dir);
}

}  // namespace
