#pragma once
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// The one random source of the process, so a battle replays from its seed.
class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform fraction in the closed range [min, max].
    static float Range(float min, float max);
    // Uniform whole number in [min, max); returns min when the range is empty.
    static int Range(int min, int max);
    // 128-bit identifier, lower-case 8-4-4-4-12.
    static std::string NewGuid();
    static std::mt19937_64& Engine();
    // Uniform whole number in [0, span) from a 64-bit generator, span > 0.
    // The standard distributions may use a different algorithm in each
    // standard library; this one gives the same numbers on every platform,
    // so a replay recorded on one plays back on another.
    static uint64_t Below(std::mt19937_64& engine, uint64_t span);

    // The two draws of an identifier: its text orders as they do (a, then b).
    static std::pair<uint64_t, uint64_t> GuidBits();

    // Shuffle by sorting on a fresh identifier per element (its bits, which
    // sort as its text would).
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        std::vector<std::pair<std::pair<uint64_t, uint64_t>, size_t>> keys;
        keys.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(GuidBits(), i);
        std::sort(keys.begin(), keys.end());
        std::vector<T> out;
        out.reserve(items.size());
        for (auto& k : keys) out.push_back(std::move(items[k.second]));
        items = std::move(out);
    }
};

}  // namespace eng
