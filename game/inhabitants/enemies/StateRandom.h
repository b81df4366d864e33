#pragma once
#include <cstddef>
#include <string>

namespace eng {
class Animator;
}

// Animator state behaviour "StateRandom": on entering a state that lists it,
// the float parameter "Random" gets a fresh uniform value in [0, 1], so idle
// figures pick among their variations.
class StateRandom {
public:
    static inline const std::string RandomParameter = "Random";
    // Hash of the parameter name.
    static const std::size_t AnimatorRandom;

    static void OnStateEnter(eng::Animator& animator, const std::string& state);
    // Registers the behaviour with the animator (done at start-up; repeatable).
    static void Register();
};
