/*
 * Puts draw commands into paint order and keeps the shared table of layer names whose positions
 * serve as sort indices. Sort packs the ordering rules into one integer per command, so it can
 * sort small keys and move each large command just once.
 */
#include "engine/render/RenderList.h"

#include <algorithm>
#include <set>

#include "engine/platform/Log.h"

namespace eng {

namespace {
// canvas (1 bit) | layer (8) | order (32, biased) | index (23)
constexpr int kIndexBits = 23;
uint64_t PackedKey(const DrawCmd& c, size_t index) {
    uint64_t layer = c.canvas ? 0 : static_cast<uint64_t>(std::clamp(c.sortingLayer, 0, 255));
    // The bias keeps negative orders below positive ones once unsigned: -1 becomes 2^31 - 1 and 0
    // becomes 2^31.
    uint64_t order = static_cast<uint64_t>(static_cast<int64_t>(c.order) + (int64_t{1} << 31));
    return (uint64_t{c.canvas} << 63) | (layer << 55) | (order << kIndexBits) | index;
}
}  // namespace

void RenderList::Sort() {
    size_t n = commands.size();
    // Submission order is the index, so the key alone is a stable order.
    if (n >= (size_t{1} << kIndexBits)) {
        // The index no longer fits its bits and would spill into the order, so it is left out and
        // the stable sort keeps submission order.
        std::stable_sort(commands.begin(), commands.end(),
                         [](const DrawCmd& a, const DrawCmd& b) { return PackedKey(a, 0) < PackedKey(b, 0); });
        return;
    }
    keys_.resize(n);
    bool inOrder = true;
    for (size_t i = 0; i < n; ++i) {
        keys_[i] = PackedKey(commands[i], i);
        if (i && keys_[i] < keys_[i - 1]) inOrder = false;
    }
    if (inOrder) return;
    std::sort(keys_.begin(), keys_.end());
    sorted_.clear();
    for (uint64_t k : keys_) sorted_.push_back(std::move(commands[k & ((uint64_t{1} << kIndexBits) - 1)]));
    // Swapping keeps both buffers' storage for the next frame.
    commands.swap(sorted_);
}

namespace {
struct LayerState {
    std::vector<std::string> names{"Default"};
    std::set<std::string> warned;
};
LayerState& Layers() {
    static LayerState s;
    return s;
}
}  // namespace

int SortingLayers::IndexOf(const std::string& name) {
    auto& s = Layers();
    for (size_t i = 0; i < s.names.size(); ++i)
        if (s.names[i] == name) return static_cast<int>(i);
    if (s.warned.insert(name).second) Log::Error("unknown sorting layer '" + name + "'");
    return 0;
}

void SortingLayers::Set(std::vector<std::string> names) {
    // Index 0 must exist, as IndexOf falls back to it.
    if (names.empty()) names.push_back("Default");
    Layers().names = std::move(names);
    Layers().warned.clear();
}

const std::vector<std::string>& SortingLayers::Names() { return Layers().names; }

void SortingLayers::Reset() { Set({"Default"}); }

}  // namespace eng
