#pragma once
// What every painter of a sorted render list shares: the walk over its
// commands, where each lands in the output pixels, and at what size its
// picture or text is needed. The painters (SDL's, the browser's) keep only
// their drawing calls, so both draw the same frame the same way.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace eng::paint {

// Where the picture is in the output and how command units map into it.
struct Target {
    float x, y, w, h;
    CameraView view;
    Vec2 ToPixel(Vec2 screen) const {
        return {x + screen.x / Screen::width * w, y + (1 - screen.y / Screen::height) * h};
    }
    Vec2 Map(const DrawCmd& c, Vec2 p) const { return ToPixel(c.canvas ? p : view.WorldToScreenPoint(p)); }
    // Output pixels per unit of the command.
    float PixelsPerUnit(const DrawCmd& c) const { return (c.canvas ? 1.f : view.Scale()) * h / Screen::height; }
};

inline constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

inline Color Mul(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A quad's corners in output pixels: bottom-left, bottom-right, top-right, top-left.
inline void QuadCorners(const DrawCmd& c, const Target& t, Vec2* p) {
    for (int i = 0; i < 4; ++i) p[i] = t.Map(c, c.corners[i]);
}
// The size in output pixels a quad's picture is drawn at.
inline Vec2 QuadPictureSize(const Vec2* p) { return {(p[1] - p[0]).Length(), (p[3] - p[0]).Length()}; }
// Particles and lines: the picture at its own size as this camera shows it.
inline Vec2 GeometryPictureSize(const DrawCmd& c, const Target& t) {
    float k = t.PixelsPerUnit(c) / c.sprite->pixelsPerUnit();
    return {c.sprite->width() * k, c.sprite->height() * k};
}
// The part of its picture a quad shows, flips included. Picture rows run
// downwards: the bottom corners take v = 1.
inline void QuadUv(const DrawCmd& c, Vec2& uv0, Vec2& uv1) {
    uv0 = {c.flipX ? 1.f : 0.f, c.flipY ? 0.f : 1.f};
    uv1 = {1 - uv0.x, 1 - uv0.y};
}

// Where a text command lands and the sizes its texture is made at.
struct TextPlacement {
    Vec2 origin, ux, vy;  // the box's bottom-left and its unit axes
    float bw = 0, bh = 0;
    int px = 1, outlinePx = 0, wrapWidth = 0;

    TextPlacement(const DrawCmd& c, const Target& t) {
        Vec2 p[4];
        QuadCorners(c, t, p);
        Vec2 u = p[1] - p[0], v = p[3] - p[0];
        origin = p[0];
        bw = u.Length();
        bh = v.Length();
        ux = bw > 1e-3f ? u * (1 / bw) : Vec2{1, 0};
        vy = bh > 1e-3f ? v * (1 / bh) : Vec2{0, -1};
        float ppu = t.PixelsPerUnit(c);
        px = std::clamp(static_cast<int>(std::lround(c.fontSize * ppu)), 1, 1024);
        outlinePx = c.outline.a > 0 ? std::max(1, static_cast<int>(std::lround(c.outlineWidth * ppu))) : 0;
        wrapWidth = c.wrap ? std::max(1, static_cast<int>(std::floor(bw))) : 0;
    }
    // The quad of a text texture of tw x th pixels placed by the command's
    // alignment, grown by `grow` pixels on every side (an outline's).
    void Quad(const DrawCmd& c, float tw, float th, float grow, Vec2* q) const {
        float ox = c.alignX < 0 ? 0 : c.alignX == 0 ? (bw - tw) / 2 : bw - tw;
        float oy = c.alignY < 0 ? 0 : c.alignY == 0 ? (bh - th) / 2 : bh - th;
        Vec2 bl = origin + ux * ox + vy * oy - ux * grow - vy * grow;
        float qw = tw + 2 * grow, qh = th + 2 * grow;
        q[0] = bl;
        q[1] = bl + ux * qw;
        q[2] = bl + ux * qw + vy * qh;
        q[3] = bl + vy * qh;
    }
};

// A geometry command's vertices in output pixels, their picture coordinates
// and their colours times the command's.
struct GeometryVertices {
    std::vector<Vec2> pos, uv;
    std::vector<Color> col;
    GeometryVertices(const DrawCmd& c, const Target& t) : pos(c.vertices.size()), uv(pos.size()), col(pos.size()) {
        for (size_t i = 0; i < pos.size(); ++i) {
            pos[i] = t.Map(c, c.vertices[i].pos);
            uv[i] = c.vertices[i].uv;
            col[i] = Mul(c.vertices[i].color, c.color);
        }
    }
};

// Whether a command draws anything at all.
inline bool Visible(const DrawCmd& c) {
    if (c.color.a <= 0) return false;
    if (c.kind == DrawCmd::Kind::Text) return !c.text.empty();
    if (c.kind == DrawCmd::Kind::Geometry) return !c.vertices.empty() && !c.indices.empty();
    return true;
}

// The commands in their order: the world's first (none when the camera's
// viewport is hidden), then the canvas's, with `canvasStarts()` called once
// where the canvas begins; `draw(cmd)` for each command that draws.
template <class CanvasStarts, class Draw>
void Walk(const RenderList& list, bool worldHidden, CanvasStarts&& canvasStarts, Draw&& draw, size_t from = 0) {
    bool inWorld = true;
    for (size_t i = from; i < list.commands.size(); ++i) {
        const DrawCmd& c = list.commands[i];
        if (c.canvas && inWorld) {
            inWorld = false;
            canvasStarts();
        }
        if ((inWorld && worldHidden) || !Visible(c)) continue;
        draw(c);
    }
}

// Calls the one of `quad`, `text`, `geometry` that draws the command's kind.
template <class Quad, class Text, class Geometry>
void Dispatch(const DrawCmd& c, Quad&& quad, Text&& text, Geometry&& geometry) {
    switch (c.kind) {
        case DrawCmd::Kind::Quad:
            quad(c);
            break;
        case DrawCmd::Kind::Text:
            text(c);
            break;
        case DrawCmd::Kind::Geometry:
            geometry(c);
            break;
    }
}

}  // namespace eng::paint
