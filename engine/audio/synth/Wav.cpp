/*
 * Turns rendered float samples into 16-bit PCM, builds a complete WAV file from them in memory and
 * puts it on disk. Data passes through ToPcm, EncodeWav and WriteWav in that order, and they share
 * no state. The Put helpers only append to the byte vector, so the order of the calls in EncodeWav
 * is the layout of the file.
 */
#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/synth/Synth.h"

namespace eng::synth {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t((v >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

}  // namespace

Pcm ToPcm(const Buffer& buffer) {
    Pcm pcm;
    pcm.channels = buffer.channels;
    pcm.samples.reserve(buffer.samples.size());
    // Clamping comes first because a value beyond full scale would not fit in 16 bits. Scaling is
    // symmetric: -1 becomes -32767, and 0.5 becomes 16384 (16383.5 rounded away from zero).
    for (float v : buffer.samples)
        pcm.samples.push_back(std::int16_t(std::lround(std::clamp(double(v), -1.0, 1.0) * 32767.0)));
    return pcm;
}

// Canonical 44-byte RIFF header, 16-bit PCM, little-endian whatever the host.
std::vector<std::uint8_t> EncodeWav(const Pcm& pcm, int sampleRate) {
    const std::uint32_t dataBytes = std::uint32_t(pcm.samples.size() * 2);
    const std::uint16_t blockAlign = std::uint16_t(pcm.channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field itself, so 44 - 8 = 36 header bytes
    // count.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, std::uint16_t(pcm.channels));
    Put32(out, std::uint32_t(sampleRate));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 4 = 176400.
    Put32(out, std::uint32_t(sampleRate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t s : pcm.samples) Put16(out, std::uint16_t(s));
    return out;
}

void WriteWav(const std::filesystem::path& path, const Pcm& pcm) {
    const std::vector<std::uint8_t> bytes = EncodeWav(pcm);
    // Written beside the target and renamed, so a reader never sees half a file.
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        // The inner block closes the stream, so the file is no longer open when it is renamed.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) throw std::runtime_error("cannot write " + temporary.string());
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!file) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
        throw std::runtime_error("cannot rename " + temporary.string() + " to " + path.string() + ": " +
                                 error.message());
}

}  // namespace eng::synth
