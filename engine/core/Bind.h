#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace eng {

// Callbacks tied to their owner's lifetime: once the owner is destroyed the
// callback does nothing (and a callback that answers answers a default
// value). The one way to hand `this` to a tween, a routine or a callback
// that may outlive it (an event takes its owner itself: `Event::Subscribe`):
//
//   button->AddListener(eng::Bind(this, &CampManager::enterCave));
//   Fold(panel, 0.1f, eng::Bind(this, [this] { gameObject()->SetActive(false); }));
//
// A null owner counts as destroyed.
template <class T, class M>
requires std::is_member_function_pointer_v<M>
auto Bind(T* owner, M member) {
    return [life = owner ? owner->Life() : nullptr, owner, member](auto&&... args) -> decltype(auto) {
        using R = std::invoke_result_t<M, T*, decltype(args)...>;
        if (!life || !*life) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return std::invoke(member, owner, std::forward<decltype(args)>(args)...);
    };
}

template <class F>
requires(!std::is_member_function_pointer_v<std::decay_t<F>>) auto Bind(const Object* owner, F&& fn) {
    return
        [life = owner ? owner->Life() : nullptr, fn = std::forward<F>(fn)](auto&&... args) mutable -> decltype(auto) {
            using R = std::invoke_result_t<std::decay_t<F>&, decltype(args)...>;
            if (!life || !*life) {
                if constexpr (std::is_void_v<R>)
                    return;
                else
                    return R{};
            }
            return std::invoke(fn, std::forward<decltype(args)>(args)...);
        };
}

}  // namespace eng
