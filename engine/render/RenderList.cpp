/*
 * Gathers a frame's draw commands, puts them in painting order and tells whether two frames would
 * look alike. Commands are appended, sorted through packed integer keys, and given up in Clear,
 * which saves their geometry buffers for AddGeometry to hand out again. Sorting layer names sit in
 * one process-wide table, and a name's position there is the layer number the key uses.
 */
#include "engine/render/RenderList.h"

#include <algorithm>
#include <set>

#include "engine/platform/Log.h"

namespace eng {

namespace {
// canvas (1 bit) | layer (8) | order (32, biased) | index (23)
constexpr int kIndexBits = 23;
// The index must stay below 2^23 or it would spill into the order bits. Adding 2^31 keeps negative
// orders below positive ones once unsigned: -1 becomes 2147483647 and 0 becomes 2147483648.
uint64_t PackedKey(const DrawCmd& c, size_t index) {
    // Canvas commands ignore their layer; world layers above 255 all share the last one.
    uint64_t layer = c.canvas ? 0 : static_cast<uint64_t>(std::clamp(c.sortingLayer, 0, 255));
    uint64_t order = static_cast<uint64_t>(static_cast<int64_t>(c.order) + (int64_t{1} << 31));
    return (uint64_t{c.canvas} << 63) | (layer << 55) | (order << kIndexBits) | index;
}
}  // namespace

DrawCmd& RenderList::AddGeometry() {
    DrawCmd& cmd = Add(DrawCmd{});
    cmd.kind = DrawCmd::Kind::Geometry;
    if (!spareVertices_.empty()) {
        // Swapping takes over a cleared buffer with its capacity. The reference returned below
        // holds only until the next command is added, since that may move the array.
        cmd.vertices.swap(spareVertices_.back());
        spareVertices_.pop_back();
    }
    if (!spareIndices_.empty()) {
        cmd.indices.swap(spareIndices_.back());
        spareIndices_.pop_back();
    }
    return cmd;
}

void RenderList::Clear() {
    for (auto& c : commands) {
        // Buffers that never allocated are not worth keeping. The others are emptied first,
        // because AddGeometry hands them out as they are.
        if (c.vertices.capacity()) {
            c.vertices.clear();
            spareVertices_.push_back(std::move(c.vertices));
        }
        if (c.indices.capacity()) {
            c.indices.clear();
            spareIndices_.push_back(std::move(c.indices));
        }
    }
    commands.clear();
    view = {};
}

void RenderList::Sort() {
    size_t n = commands.size();
    // Submission order is the index, so the key alone is a stable order.
    if (n >= (size_t{1} << kIndexBits)) {
        // Too many commands for the index bits, so the keys carry index 0 and the stable sort
        // keeps submission order among equals.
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
    // The low 23 bits give the command's old position. Each position occurs in one key, so no
    // command is moved from twice.
    for (uint64_t k : keys_) sorted_.push_back(std::move(commands[k & ((uint64_t{1} << kIndexBits) - 1)]));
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
    // The insert succeeds only the first time, which keeps a name looked up every frame from
    // flooding the log.
    if (s.warned.insert(name).second) Log::Error("unknown sorting layer '" + name + "'");
    return 0;
}

void SortingLayers::Set(std::vector<std::string> names) {
    // Index 0 must exist, as it is the fallback for unknown names.
    if (names.empty()) names.push_back("Default");
    Layers().names = std::move(names);
    Layers().warned.clear();
}

const std::vector<std::string>& SortingLayers::Names() { return Layers().names; }

void SortingLayers::Reset() { Set({"Default"}); }

namespace {
bool SameVertex(const Vertex& a, const Vertex& b) { return a.pos == b.pos && a.color == b.color && a.uv == b.uv; }
}  // namespace

bool SameCommand(const DrawCmd& a, const DrawCmd& b) {
    if (a.kind != b.kind || a.canvas != b.canvas || a.sortingLayer != b.sortingLayer || a.order != b.order ||
        a.sprite != b.sprite || !(a.color == b.color) || a.flipX != b.flipX || a.flipY != b.flipY)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!(a.corners[i] == b.corners[i])) return false;
    if (a.kind == DrawCmd::Kind::Text &&
        (a.text != b.text || a.fontSize != b.fontSize || a.alignX != b.alignX || a.alignY != b.alignY ||
         !(a.outline == b.outline) || a.outlineWidth != b.outlineWidth || a.wrap != b.wrap ||
         a.lineSpacing != b.lineSpacing))
        return false;
    if (a.kind == DrawCmd::Kind::Geometry) {
        if (a.indices != b.indices || a.vertices.size() != b.vertices.size()) return false;
        for (size_t i = 0; i < a.vertices.size(); ++i)
            if (!SameVertex(a.vertices[i], b.vertices[i])) return false;
    }
    return true;
}

bool SameView(const RenderList& a, const RenderList& b) {
    const CameraView &va = a.view, &vb = b.view;
    return va.center == vb.center && va.orthographicSize == vb.orthographicSize && va.rect.x == vb.rect.x &&
           va.rect.y == vb.rect.y && va.rect.w == vb.rect.w && va.rect.h == vb.rect.h && va.background == vb.background;
}

bool SameDrawing(const RenderList& a, const RenderList& b) {
    if (!SameView(a, b) || a.commands.size() != b.commands.size()) return false;
    // Commands are compared by position, so both lists need to be in the same state of sorting.
    for (size_t i = 0; i < a.commands.size(); ++i)
        if (!SameCommand(a.commands[i], b.commands[i])) return false;
    return true;
}

}  // namespace eng
