#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class GameObject;
class Template;

// Copies of templates made ahead, while a frame has time, so that a frame
// which needs many at once (a board's refill) only puts them into the scene.
// A ready copy is what the template's copy would be at that moment: never in
// a scene, never awoken, made without a random draw. Taking one instead of
// copying changes only when the copying was done.
class CopyPool {
public:
    CopyPool() = default;
    CopyPool(const CopyPool&) = delete;
    CopyPool& operator=(const CopyPool&) = delete;
    ~CopyPool();

    // What is done to each copy as it is made, while it is in no scene.
    using Prepare = std::function<void(GameObject&)>;
    // Up to `depth` ready copies of `tpl` are kept (0: none, and any ready
    // ones are dropped), each prepared by `prepare` when there is one.
    void Keep(std::shared_ptr<const Template> tpl, size_t depth, Prepare prepare = {});
    // Makes at most `budget` copies toward the kept depths, the templates in
    // turn; returns how many it made.
    size_t Fill(size_t budget);
    // GameObject::Instantiate, from a ready copy when there is one.
    GameObject* Instantiate(const Template& tpl, GameObject* parent = nullptr, bool worldPositionStays = false);
    size_t Ready(const Template& tpl) const;
    // Every ready copy dropped and no template kept.
    void Clear();

private:
    struct Slot {
        std::shared_ptr<const Template> tpl;
        size_t depth = 0;
        Prepare prepare;
        std::vector<std::unique_ptr<GameObject>> ready;
    };
    Slot* Find(const Template& tpl);
    std::vector<Slot> slots_;
    size_t next_ = 0;
};

}  // namespace eng
