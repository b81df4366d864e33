#include "engine/platform/Random.h"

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

std::pair<uint64_t, uint64_t> Random::GuidBits() {
    uint64_t a = Engine()();
    uint64_t b = Engine()();
    return {a, b};
}

std::string Random::NewGuid() {
    // Made for every board object of a refill: written by hand, not by
    // snprintf, as "%08x-%04x-%04x-%04x-%012x" of a and then b.
    auto [a, b] = GuidBits();
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(36, '-');
    size_t at = 0;
    auto put = [&](uint64_t v, int digits) {
        for (int i = digits - 1; i >= 0; --i) out[at++] = kHex[(v >> (4 * i)) & 0xf];
    };
    put(a >> 32, 8);
    ++at;
    put((a >> 16) & 0xffff, 4);
    ++at;
    put(a & 0xffff, 4);
    ++at;
    put(b >> 48, 4);
    ++at;
    put(b & 0xffffffffffffULL, 12);
    return out;
}

}  // namespace eng
