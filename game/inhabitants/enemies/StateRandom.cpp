#include "game/inhabitants/enemies/StateRandom.h"

#include <functional>

#include "engine/platform/Random.h"
#include "engine/render/Animator.h"

const std::size_t StateRandom::AnimatorRandom = std::hash<std::string>{}("Random");

void StateRandom::OnStateEnter(eng::Animator& animator, const std::string&) {
    if (animator.HasParameter(RandomParameter)) animator.SetFloat(RandomParameter, eng::Random::Range(0.f, 1.f));
}

void StateRandom::Register() { eng::Animator::RegisterStateBehaviour("StateRandom", &StateRandom::OnStateEnter); }

namespace {
// Templates are validated as they load, so the behaviour must exist before any.
const bool registered = [] {
    StateRandom::Register();
    return true;
}();
}  // namespace
