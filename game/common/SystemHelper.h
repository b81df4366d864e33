#pragma once
#include <iterator>
#include <type_traits>
#include <vector>

#include "engine/platform/Random.h"

class SystemHelper {
public:
    // The elements in a uniformly random order (each sorted by a fresh
    // random identifier).
    template <class Seq>
    static auto RandomOrder(const Seq& st) {
        using T = std::decay_t<decltype(*std::begin(st))>;
        std::vector<T> out(std::begin(st), std::end(st));
        eng::Random::Shuffle(out);
        return out;
    }
};
