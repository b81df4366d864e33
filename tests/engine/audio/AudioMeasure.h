#pragma once
// Measurements the audio tests make on rendered sound.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/audio/synth/Synth.h"

namespace audiotest {

inline double Peak(const eng::synth::Buffer& b) {
    double p = 0;
    for (float v : b.samples) p = std::max(p, double(std::abs(v)));
    return p;
}

inline double Rms(const eng::synth::Buffer& b, int channel = -1) {
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t i = 0; i < b.samples.size(); ++i) {
        if (channel >= 0 && int(i % b.channels) != channel) continue;
        sum += double(b.samples[i]) * b.samples[i];
        ++n;
    }
    return n ? std::sqrt(sum / double(n)) : 0.0;
}

inline double ToDb(double v) { return 20.0 * std::log10(std::max(v, 1e-12)); }

// Sign changes of one channel per second: twice the pitch of a plain tone.
inline double CrossingsPerSecond(const eng::synth::Buffer& b, std::size_t firstFrame, std::size_t frames,
                                 int channel = 0) {
    int count = 0;
    const std::size_t end = std::min(firstFrame + frames, b.Frames());
    for (std::size_t i = firstFrame + 1; i < end; ++i) {
        const float a = b.samples[(i - 1) * b.channels + channel];
        const float c = b.samples[i * b.channels + channel];
        if ((a < 0) != (c < 0)) ++count;
    }
    return count * double(eng::synth::SampleRate) / double(end - firstFrame);
}

// Largest step between neighbouring frames within `frames` of either side of
// a loop's join, not counting the join itself.
inline double StepNearJoin(const eng::synth::Buffer& b, std::size_t frames) {
    double step = 0;
    const std::size_t total = b.Frames();
    auto at = [&](std::size_t i, int c) { return double(b.samples[i * b.channels + c]); };
    for (std::size_t i = 1; i < std::min(frames, total); ++i)
        for (int c = 0; c < b.channels; ++c) {
            step = std::max(step, std::abs(at(i, c) - at(i - 1, c)));
            step = std::max(step, std::abs(at(total - i, c) - at(total - i - 1, c)));
        }
    return step;
}

// Step across the loop's join.
inline double JoinStep(const eng::synth::Buffer& b) {
    double step = 0;
    const std::size_t last = b.Frames() - 1;
    for (int c = 0; c < b.channels; ++c)
        step = std::max(step, double(std::abs(b.samples[c] - b.samples[last * b.channels + c])));
    return step;
}

}  // namespace audiotest
