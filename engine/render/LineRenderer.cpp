/*
 * Turns a polyline into a strip of quads and hands it to the render list. The public fields are
 * only a staging area: ApplyVertices and ApplyProperties copy them into drawn_ and style_ and set
 * dirty_. Submit rebuilds the cached geometry when that flag is set and otherwise reuses it. Build
 * works in a fixed order, since each stage reads the one before: flat positions, segment
 * directions, mitred offsets, distance along the line, then quads.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"

namespace eng {

void LineVertex::Fields(FieldIO& io) {
    io("position", position)("color", color)("width", width)("textureOffset", textureOffset);
}

void LineRenderer::ApplyVertices() {
    drawn_ = vertices;
    dirty_ = true;
}

void LineRenderer::ApplyProperties() {
    style_.width = width;
    style_.color = color;
    style_.sprite = sprite;
    style_.tileLength = tileLength;
    style_.textureOffset = textureOffset;
    style_.layer = SortingLayers::IndexOf(sortingLayer);
    style_.order = sortingOrder;
    dirty_ = true;
}

void LineRenderer::SetPositions(const std::vector<Vec3>& positions) {
    // Points that already exist keep their colour, width and texture offset, and any pending edits
    // to those are applied along with the positions.
    vertices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) vertices[i].position = positions[i];
    ApplyVertices();
}

// Fills drawn_ and style_ from the fields, so a line set up beforehand shows without an explicit
// Apply.
void LineRenderer::Awake() { Apply(); }

namespace {
Vec2 Normalized(Vec2 v) {
    float l = v.Length();
    // A length near zero yields the zero vector, which Build tests for to spot coincident points
    // and cancelled normals.
    return l > 1e-6f ? v * (1.f / l) : Vec2{0, 0};
}
// A quarter turn to the left: (1, 0) becomes (0, 1).
Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }
// A quad of the strip: the two cross-sections at its ends.
void AddQuad(std::vector<Vertex>& g, std::vector<int>& idx, Vec2 a, Vec2 aOff, Color ca, float ua, Vec2 b, Vec2 bOff,
             Color cb, float ub) {
    int base = static_cast<int>(g.size());
    g.push_back({a - aOff, ca, {ua, 1}});
    g.push_back({b - bOff, cb, {ub, 1}});
    g.push_back({b + bOff, cb, {ub, 0}});
    g.push_back({a + aOff, ca, {ua, 0}});
    for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
}
}  // namespace

void LineRenderer::Build() {
    geometry_.clear();
    indices_.clear();
    dirty_ = false;
    size_t n = drawn_.size();
    // Checked after the clearing, so a line cut down to one point also loses its old strip.
    if (n < 2) return;

    // Scratch kept between builds: a line redrawn every frame allocates nothing.
    auto& pos = scratchPos_;
    auto& dir = scratchDir_;
    auto& off = scratchOff_;
    pos.assign(n, {});
    dir.assign(n - 1, {});
    off.assign(n, {});
    for (size_t i = 0; i < n; ++i) pos[i] = drawn_[i].position.xy();
    // A segment of no length borrows the direction before it, or +x at the start, so its normal is
    // never zero.
    Vec2 last{1, 0};
    for (size_t i = 0; i + 1 < n; ++i) {
        Vec2 d = Normalized(pos[i + 1] - pos[i]);
        dir[i] = (d.x == 0 && d.y == 0) ? last : d;
        last = dir[i];
    }
    // Mitred joins, so neighbouring segments meet without gaps.
    for (size_t i = 0; i < n; ++i) {
        float half = style_.width * drawn_[i].width * 0.5f;
        Vec2 nrm;
        if (i == 0)
            nrm = Perp(dir[0]);
        else if (i == n - 1)
            nrm = Perp(dir[n - 2]);
        else {
            Vec2 a = Perp(dir[i - 1]), b = Perp(dir[i]);
            Vec2 m = Normalized(a + b);
            // When the line doubles back on itself the two normals cancel out, so the outgoing one
            // is used.
            if (m.x == 0 && m.y == 0) m = b;
            // The offset grows by one over the cosine of half the turn: a 90 degree corner gives 1
            // / 0.707, about 1.41. The floor of 0.5 stops sharp corners from reaching beyond twice
            // the half width.
            float cosHalf = std::max(m.x * b.x + m.y * b.y, 0.5f);
            nrm = m * (1.f / cosHalf);
        }
        off[i] = nrm * half;
    }

    float total = 0;
    auto& along = scratchAlong_;
    along.assign(n, 0);
    for (size_t i = 1; i < n; ++i) along[i] = total += (pos[i] - pos[i - 1]).Length();
    float span = style_.tileLength > 0 ? style_.tileLength : std::max(total, 1e-6f);
    auto u = [&](size_t i) { return along[i] / span + style_.textureOffset + drawn_[i].textureOffset; };

    for (size_t i = 0; i + 1 < n; ++i) {
        Color ca = drawn_[i].color, cb = drawn_[i + 1].color;
        float ua = u(i), ub = u(i + 1);
        if (!style_.sprite) {
            AddQuad(geometry_, indices_, pos[i], off[i], ca, 0, pos[i + 1], off[i + 1], cb, 1);
            continue;
        }
        // Cut at every whole repeat, so each piece samples the picture once
        // (renderers clamp texture coordinates instead of wrapping them).
        float lo = std::min(ua, ub), hi = std::max(ua, ub);
        auto& cuts = scratchCuts_;
        cuts.assign(1, 0.f);
        if (hi - lo > 1e-6f) {
            float first = std::floor(lo) + 1;
            // From ua = 0.5 to ub = 2.25 the whole values 1 and 2 give cuts at about 0.29 and 0.86
            // of the segment. The size limit bounds the quads one segment can add.
            for (float k = first; k < hi && cuts.size() < 512; k += 1) cuts.push_back((k - ua) / (ub - ua));
        }
        cuts.push_back(1.f);
        // When u falls along the segment, the cuts were found from its far end backwards.
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            float t0 = cuts[k], t1 = cuts[k + 1];
            if (t1 - t0 < 1e-6f) continue;
            float u0 = ua + (ub - ua) * t0, u1 = ua + (ub - ua) * t1;
            // Taken at the middle of the piece, where rounding at a cut can't select the
            // neighbouring repeat: u from 1 to 2 has its middle at 1.5, so 1 is subtracted and the
            // piece runs from 0 to 1.
            float tile = std::floor((u0 + u1) * 0.5f);
            auto at = [&](float t) { return pos[i] + (pos[i + 1] - pos[i]) * t; };
            auto offAt = [&](float t) { return off[i] + (off[i + 1] - off[i]) * t; };
            AddQuad(geometry_, indices_, at(t0), offAt(t0), Color::Lerp(ca, cb, t0), u0 - tile, at(t1), offAt(t1),
                    Color::Lerp(ca, cb, t1), u1 - tile);
        }
    }
}

void LineRenderer::Submit(RenderList& list) {
    if (list.raycastOnly) return;
    if (dirty_) Build();
    if (geometry_.empty()) return;
    DrawCmd& cmd = list.AddGeometry();
    cmd.sortingLayer = style_.layer;
    cmd.order = style_.order;
    cmd.sprite = style_.sprite;
    cmd.color = style_.color;
    // Copied rather than moved, because the cached strip serves later frames until the next apply.
    cmd.vertices.assign(geometry_.begin(), geometry_.end());
    cmd.indices.assign(indices_.begin(), indices_.end());
    cmd.source = this;
}

void LineRenderer::Fields(FieldIO& io) {
    io("vertices", vertices)("width", width)("color", color)("sprite", sprite)("tileLength", tileLength);
    io("textureOffset", textureOffset)("sortingLayer", sortingLayer)("sortingOrder", sortingOrder);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, LineRenderer)
