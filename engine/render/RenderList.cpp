#include "engine/render/RenderList.h"

#include <algorithm>
#include <set>

#include "engine/platform/Log.h"

namespace eng {

void RenderList::Sort() {
    std::stable_sort(commands.begin(), commands.end(), [](const DrawCmd& a, const DrawCmd& b) {
        if (a.canvas != b.canvas) return !a.canvas;
        if (!a.canvas && a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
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
    if (names.empty()) names.push_back("Default");
    Layers().names = std::move(names);
    Layers().warned.clear();
}

const std::vector<std::string>& SortingLayers::Names() { return Layers().names; }

void SortingLayers::Reset() { Set({"Default"}); }

}  // namespace eng
