/*
 * Keeps one program-wide freeze as weak handles, so it ends by itself once the anchor is
 * destroyed; Begin empties the kept list, so Keep must follow it.
 */
#include "engine/core/Freeze.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
struct State {
    Ref<GameObject> anchor;
    std::vector<Ref<GameObject>> kept;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Freeze::Begin(GameObject* anchor) {
    S().anchor = anchor;
    S().kept.clear();
    begun_ = anchor != nullptr;
}

void Freeze::Keep(GameObject* obj) {
    if (Active() && obj) S().kept.emplace_back(obj);
}

void Freeze::End() {
    S().anchor.Reset();
    S().kept.clear();
    begun_ = false;
}

bool Freeze::Active() { return S().anchor.Get() != nullptr; }

bool Freeze::FrozenBegun(const GameObject* obj) {
    auto& s = S();
    GameObject* anchor = s.anchor.Get();
    if (!anchor || !obj || obj->scene() != anchor->scene()) return false;
    // Walking up from obj lets a kept dialog cover its children too; a kept object since destroyed
    // reads as null and matches nothing.
    for (const GameObject* g = obj; g; g = g->parent())
        if (std::any_of(s.kept.begin(), s.kept.end(), [&](auto& k) { return k.Get() == g; })) return false;
    return true;
}

}  // namespace eng
