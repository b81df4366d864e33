/*
 * Builds a small WAV file as a byte string, which the audio tests write out as an asset.
 */
#pragma once
#include <cstdint>
#include <string>

namespace audiotest {

// A silent 16-bit mono PCM file of `frames` samples at `rate`.
inline std::string Wav(uint32_t frames, uint32_t rate = 8000) {
    std::string s;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        s.push_back(static_cast<char>(v & 0xff));
        s.push_back(static_cast<char>(v >> 8));
    };
    uint32_t bytes = frames * 2;
    s += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36, plus the
    // samples.
    u32(36 + bytes);
    s += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    s += "data";
    u32(bytes);
    s.append(bytes, '\0');
    return s;
}

}  // namespace audiotest
