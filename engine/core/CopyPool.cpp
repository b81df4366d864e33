/*
 * Keeps a stack of ready copies for each template, matched by address rather than content. Keep
 * sets the depth, Fill adds copies within a budget, and Instantiate pops one into the scene or
 * falls back to ordinary instantiation when none is ready.
 */
#include "engine/core/CopyPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectFactory.h"

namespace eng {

CopyPool::~CopyPool() = default;

CopyPool::Slot* CopyPool::Find(const Template& tpl) {
    for (auto& s : slots_)
        if (s.tpl.get() == &tpl) return &s;
    return nullptr;
}

void CopyPool::Keep(std::shared_ptr<const Template> tpl, size_t depth, Prepare prepare) {
    if (!tpl) return;
    Slot* s = Find(*tpl);
    if (!s) {
        if (depth == 0) return;
        s = &slots_.emplace_back();
        s->tpl = std::move(tpl);
    }
    // A known template keeps its slot even at depth 0; its copies are dropped and Fill passes over
    // it.
    s->depth = depth;
    s->prepare = std::move(prepare);
    if (s->ready.size() > depth) s->ready.resize(depth);
    s->ready.reserve(depth);
}

size_t CopyPool::Fill(size_t budget) {
    size_t made = 0;
    // Round the templates, so a small budget reaches each of them.
    for (size_t tried = 0; made < budget && tried < slots_.size();) {
        Slot& s = slots_[next_ % slots_.size()];
        next_ = (next_ + 1) % slots_.size();
        if (s.ready.size() >= s.depth) {
            ++tried;
            continue;
        }
        // Counts full slots in a row, so one whole round without work ends the loop. With depths 2
        // and 1 and a budget of 2, the first call makes one of each; the second makes one, finds
        // both full and returns 1.
        tried = 0;
        s.ready.push_back(ObjectFactory::Installed().Copy(*s.tpl));
        if (s.prepare) s.prepare(*s.ready.back());
        ++made;
    }
    return made;
}

GameObject* CopyPool::Instantiate(const Template& tpl, GameObject* parent, bool worldPositionStays) {
    Slot* s = Find(tpl);
    if (!s || s->ready.empty()) return GameObject::Instantiate(tpl, parent, worldPositionStays);
    std::unique_ptr<GameObject> copy = std::move(s->ready.back());
    s->ready.pop_back();
    return GameObject::Insert(std::move(copy), parent, worldPositionStays);
}

size_t CopyPool::Ready(const Template& tpl) const {
    for (auto& s : slots_)
        if (s.tpl.get() == &tpl) return s.ready.size();
    return 0;
}

void CopyPool::Clear() {
    slots_.clear();
    next_ = 0;
}

}  // namespace eng
