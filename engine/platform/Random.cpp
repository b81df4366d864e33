#include "engine/platform/Random.h"

#include <cstdio>

namespace eng {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine(0x5eed1234ULL);
    return engine;
}
void Random::Seed(uint64_t seed) { Engine().seed(seed); }

float Random::Range(float min, float max) {
    if (!(max > min)) return min;
    // Closed range: draw on 2^24 + 1 evenly spaced points including both ends.
    constexpr uint64_t steps = (1u << 24);
    uint64_t k = Below(Engine(), steps + 1);
    return min + (max - min) * (static_cast<float>(k) / static_cast<float>(steps));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Below(Engine(), span)));
}

uint64_t Random::Below(std::mt19937_64& engine, uint64_t span) {
    if (span <= 1) return 0;
    // Rejection: the raw outputs below 2^64 mod span would make the first
    // values of a plain modulo more likely, so they are drawn again.
    const uint64_t reject = (0 - span) % span;
    uint64_t x = engine();
    while (x < reject) x = engine();
    return x % span;
}

std::string Random::NewGuid() {
    uint64_t a = Engine()(), b = Engine()();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xffff),
                  static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xffffffffffffULL));
    return buf;
}

}  // namespace eng
