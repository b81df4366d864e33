#include "engine/core/RenderSet.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {
namespace {
template <class V, class T>
uint32_t PositionIn(const V& v, const T* x) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == x) return static_cast<uint32_t>(i);
    // An element that is not found gets the size, a position after the real ones.
    return static_cast<uint32_t>(v.size());
}

// Sibling positions from the root down, each plus one, then 0 and the
// component's position on its object: compared lexicographically, an
// object's components sort before its children and children in order.
void PathKey(const Component* c, std::vector<uint32_t>& out) {
    // Built leaf first, then reversed. For component 1 on child 0 of root 2, the pushes are 1, 0,
    // 1, 3 and the key is 3, 1, 0, 1. A grandchild's key has at least 1 where this one has 0, so
    // it sorts later.
    out.clear();
    const GameObject* g = c->gameObject();
    out.push_back(PositionIn(g->Components(), c));
    out.push_back(0);
    for (; g; g = g->parent()) {
        const GameObject* p = g->parent();
        uint32_t pos = p ? PositionIn(p->Children(), g) : g->scene() ? PositionIn(g->scene()->Roots(), g) : 0;
        out.push_back(pos + 1);
    }
    std::reverse(out.begin(), out.end());
}
}  // namespace

bool RenderSet::Before(const Component* a, const Component* b) {
    // Static buffers keep their capacity between comparisons, which ties calls to one thread.
    static std::vector<uint32_t> ka, kb;
    PathKey(a, ka);
    PathKey(b, kb);
    return std::lexicographical_compare(ka.begin(), ka.end(), kb.begin(), kb.end());
}

// Starts at the parent, so a component that draws its subtree does not count as inside its own.
bool RenderSet::InsideDrawnSubtree(const Component* c) {
    for (const GameObject* g = c->gameObject()->parent(); g; g = g->parent())
        for (auto& other : g->Components())
            if (other->Alive() && other->DrawsSubtree()) return true;
    return false;
}

void RenderSet::Add(Component* c) {
    Entry e{c, InsideDrawnSubtree(c)};
    // A dirty list is not sorted and a binary search in it would mean nothing; the rebuild will
    // place the entry.
    if (dirty_ || entries_.empty() || Before(entries_.back().component, c)) {
        // New objects are appended to their parents, so this is the common case.
        entries_.push_back(e);
        return;
    }
    auto at = std::upper_bound(entries_.begin(), entries_.end(), c,
                               [](const Component* x, const Entry& y) { return Before(x, y.component); });
    entries_.insert(at, e);
}

void RenderSet::Remove(Component* c) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [c](const Entry& e) { return e.component == c; });
    if (it != entries_.end()) entries_.erase(it);
}

const std::vector<RenderSet::Entry>& RenderSet::Ordered() {
    if (dirty_) Rebuild();
    return entries_;
}

// The scene's walk, depth first, an object's components before its children:
// the order PathKey gives, in one pass instead of a path per entry. A member
// knows its set; only drawers draw a subtree.
void RenderSet::Walk(const GameObject& g, bool drawnAbove) {
    bool drawsHere = false;
    for (auto& c : g.Components()) {
        if (!c->AsRenderable()) continue;
        if (c->renderSet_ == this) sorted_.push_back({c.get(), drawnAbove});
        drawsHere = drawsHere || (c->Alive() && c->DrawsSubtree());
    }
    for (auto& ch : g.Children()) Walk(*ch, drawnAbove || drawsHere);
}

bool RenderSet::RebuildByWalk() {
    const Scene* scene = entries_.empty() ? nullptr : entries_.front().component->gameObject()->scene();
    if (!scene) return false;
    sorted_.clear();
    for (auto& root : scene->Roots()) Walk(*root, false);
    // Every entry met once: anything else (an entry outside the scene's
    // tree) is left to the sort by paths.
    if (sorted_.size() != entries_.size()) return false;
    entries_.swap(sorted_);
    return true;
}

void RenderSet::Rebuild() {
    dirty_ = false;
    if (RebuildByWalk()) return;
    size_t n = entries_.size();
    keys_.clear();
    keyStart_.clear();
    order_.clear();
    std::vector<uint32_t> one;
    for (size_t i = 0; i < n; ++i) {
        PathKey(entries_[i].component, one);
        keyStart_.push_back(static_cast<uint32_t>(keys_.size()));
        keys_.insert(keys_.end(), one.begin(), one.end());
        order_.push_back(static_cast<uint32_t>(i));
        entries_[i].insideDrawnSubtree = InsideDrawnSubtree(entries_[i].component);
    }
    keyStart_.push_back(static_cast<uint32_t>(keys_.size()));
    std::sort(order_.begin(), order_.end(), [&](uint32_t x, uint32_t y) {
        return std::lexicographical_compare(keys_.begin() + keyStart_[x], keys_.begin() + keyStart_[x + 1],
                                            keys_.begin() + keyStart_[y], keys_.begin() + keyStart_[y + 1]);
    });
    sorted_.clear();
    for (uint32_t i : order_) sorted_.push_back(entries_[i]);
    entries_.swap(sorted_);
}

}  // namespace eng
