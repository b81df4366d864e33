#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Component;
class GameObject;

// The components of one scene that draw, known by registration while they are
// enabled and active, in hierarchy order (depth first, an object's components
// before its children). The frame walk visits only these.
class RenderSet {
public:
    struct Entry {
        Component* component;
        // Inside a subtree an ancestor draws itself (a canvas): not walked.
        bool insideDrawnSubtree;
    };

    void Add(Component* c);
    void Remove(Component* c);
    // The hierarchy changed in a way that can reorder what is here (a move
    // to another parent, a sibling index, a canvas added or removed).
    void Invalidate() { dirty_ = true; }
    const std::vector<Entry>& Ordered();
    size_t size() const { return entries_.size(); }

    // Whether `a` comes before `b` in a depth-first walk of their scene.
    static bool Before(const Component* a, const Component* b);

private:
    static bool InsideDrawnSubtree(const Component* c);
    void Rebuild();
    bool RebuildByWalk();
    void Walk(const GameObject& g, bool drawnAbove);

    std::vector<Entry> entries_;
    bool dirty_ = false;
    // Reused by Rebuild: each entry's path of sibling positions.
    std::vector<uint32_t> keys_;
    std::vector<uint32_t> keyStart_;
    std::vector<uint32_t> order_;
    std::vector<Entry> sorted_;
};

}  // namespace eng
