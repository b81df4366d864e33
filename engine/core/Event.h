#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

// Subscriber list. Every listener has an owner and lives as long as it does:
// once the owner is destroyed the listener is never called again (and is
// dropped), so a destroyed listener never hears the event. The one way to
// listen:
//
//   battle->OnDamageShown.Subscribe(this, &BattleUIManager::ShowDamage);
//   slider->OnValueChanged.Subscribe(this, [this](float v) { ... });
//
// A test that listens with a lambda owns it with a local `eng::Object`.
// A null owner counts as destroyed.
template <class... Args>
class Event {
    struct Slot {
        int id;
        const Object* owner;
        std::shared_ptr<bool> life;
        std::function<void(Args...)> fn;
    };

public:
    Event() = default;
    // Listeners belong to one event: a copy starts with none.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    void Subscribe(T* owner, M member) {
        Add(owner, [owner, member](Args... args) { std::invoke(member, owner, args...); });
    }
    template <class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>>) void Subscribe(const Object* owner, F&& fn) {
        Add(owner, std::function<void(Args...)>(std::forward<F>(fn)));
    }
    // Drops every listener `owner` subscribed here (one that listens again
    // from the start).
    void Unsubscribe(const Object* owner) {
        slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.owner == owner; }),
                     slots_.end());
    }
    void Invoke(Args... args) {
        // A copy, so listeners may unsubscribe or subscribe while it runs.
        auto slots = slots_;
        for (auto& s : slots) {
            if (!*s.life) continue;
            bool still = std::any_of(slots_.begin(), slots_.end(), [&](const Slot& x) { return x.id == s.id; });
            if (still) s.fn(args...);
        }
        Prune();
    }
    // Listeners whose owners live.
    size_t Count() const {
        return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return *s.life; }));
    }
    void Clear() { slots_.clear(); }

private:
    void Add(const Object* owner, std::function<void(Args...)> fn) {
        if (!owner) return;
        Prune();
        slots_.push_back({next_++, owner, owner->Life(), std::move(fn)});
    }
    void Prune() {
        slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !*s.life; }),
                     slots_.end());
    }

    std::vector<Slot> slots_;
    int next_ = 1;
};

}  // namespace eng
