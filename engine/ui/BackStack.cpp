/*
 * Keeps one shared list of back handlers and offers a back press to them, dialogs before screens
 * and newest first, until one returns true. Push hands out the id that Remove needs. Entries refer
 * to their owner through a Ref, so Back drops those whose owner is gone and skips those that are
 * merely inactive. BackKeyButton holds an entry while enabled and turns the key into a Click on
 * its button.
 */
#include "engine/ui/BackStack.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {
struct Entry {
    int id;
    int level;
    Ref<Component> owner;
    std::function<bool()> onBack;
};
struct State {
    std::vector<Entry> entries;
    // Ids start at 1, which leaves 0 free for BackKeyButton to mean "not registered".
    int next = 1;
};
State& S() {
    static State s;
    return s;
}
bool Usable(const Entry& e) {
    Component* c = e.owner.Get();
    return c && c->isActiveAndEnabled();
}
}  // namespace

int BackStack::Push(Component* owner, std::function<bool()> onBack, Level level) {
    auto& s = S();
    s.entries.push_back({s.next, level, Ref<Component>(owner), std::move(onBack)});
    return s.next++;
}

void BackStack::Remove(int id) {
    auto& v = S().entries;
    v.erase(std::remove_if(v.begin(), v.end(), [&](auto& e) { return e.id == id; }), v.end());
}

bool BackStack::Back() {
    auto& v = S().entries;
    v.erase(std::remove_if(v.begin(), v.end(), [](auto& e) { return !e.owner; }), v.end());
    // A copy: a handler may open or close dialogs.
    auto calls = v;
    // The stable sort keeps push order within a level and the walk runs from the end: screen A,
    // dialog B, screen C sort to A, C, B and are tried as B, C, A.
    std::stable_sort(calls.begin(), calls.end(), [](auto& a, auto& b) { return a.level < b.level; });
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (!Usable(*it)) continue;
        if (it->onBack()) return true;
    }
    return false;
}

bool BackStack::DialogOpen() {
    auto& v = S().entries;
    return std::any_of(v.begin(), v.end(), [](auto& e) { return e.level == DialogLevel && Usable(e); });
}

size_t BackStack::Count() {
    auto& v = S().entries;
    return static_cast<size_t>(std::count_if(v.begin(), v.end(), Usable));
}

// The id counter is kept, so an id from before the reset cannot match a later entry.
void BackStack::Reset() { S().entries.clear(); }

void BackKeyButton::OnEnable() {
    if (!button) button = GetComponent<Button>();
    if (id_) BackStack::Remove(id_);
    id_ = BackStack::Push(this, [this] {
        // Returning false lets the key pass on to the next handler instead of being swallowed by a
        // hidden button.
        if (!Shown()) return false;
        button->Click();
        return true;
    });
}

void BackKeyButton::OnDisable() {
    if (id_) BackStack::Remove(id_);
    id_ = 0;
}

bool BackKeyButton::Shown() const {
    Button* b = button.Get();
    if (!b || !b->isActiveAndEnabled() || !b->interactable) return false;
    // Folded panels have a scale of 0; the root canvas's own scale (its
    // camera fit) does not count.
    float sx = 1, sy = 1;
    // Scales multiply up the tree, so one folded ancestor is enough to hide the button: 0.5 under
    // a panel at 0.08 gives 0.04, below the limit.
    for (const GameObject* g = b->gameObject(); g; g = g->parent()) {
        auto* c = g->GetComponent<Canvas>();
        if (c && c->rootCanvas() == c) break;
        sx *= g->transform().localScale().x;
        sy *= g->transform().localScale().y;
    }
    return std::abs(sx) > 0.05f && std::abs(sy) > 0.05f;
}

void BackKeyButton::Fields(FieldIO& io) { io("button", button); }

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, BackKeyButton)
