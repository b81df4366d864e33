#include "engine/backend/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace eng {

// Where the picture is in the output and how command units map into it.
struct SdlPainter::Target {
    float x, y, w, h;
    CameraView view;
    Vec2 ToPixel(Vec2 screen) const { return {x + screen.x / Screen::width * w, y + (1 - screen.y / Screen::height) * h}; }
    Vec2 Map(const DrawCmd& c, Vec2 p) const { return ToPixel(c.canvas ? p : view.WorldToScreenPoint(p)); }
    // Output pixels per unit of the command.
    float PixelsPerUnit(const DrawCmd& c) const { return (c.canvas ? 1.f : view.Scale()) * h / Screen::height; }
};

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
Color Mul(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer), pictures_(renderer), texts_(renderer) {}
SdlPainter::~SdlPainter() = default;

void SdlPainter::Submit(SDL_Texture* texture, const Vec2* pos, const Vec2* uv, const Color* colors, int count,
                        const int* indices, int indexCount) {
    vertices_.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Color& c = colors[i];
        vertices_[static_cast<size_t>(i)] = {{pos[i].x, pos[i].y}, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)},
                                             {uv[i].x, uv[i].y}};
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), count, indices, indexCount);
}

void SdlPainter::Draw(const RenderList& list, int x, int y, int w, int h) {
    pictures_.NextFrame();
    texts_.NextFrame();
    Target t{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), list.view};
    SDL_Rect picture{x, y, w, h};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, &picture);
    const Color& bg = list.view.background;
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderFillRect(renderer_, &picture);

    // The world shows only inside the camera's viewport.
    const Rect& vr = list.view.rect;
    SDL_Rect viewport{static_cast<int>(std::floor(x + vr.x * w)), static_cast<int>(std::floor(y + (1 - vr.y - vr.h) * h)),
                      static_cast<int>(std::ceil(vr.w * w)), static_cast<int>(std::ceil(vr.h * h))};
    SDL_Rect worldClip;
    if (!SDL_IntersectRect(&viewport, &picture, &worldClip)) worldClip = {x, y, 0, 0};
    bool inWorld = true;
    SDL_RenderSetClipRect(renderer_, &worldClip);
    for (const DrawCmd& c : list.commands) {
        if (c.canvas && inWorld) {
            inWorld = false;
            SDL_RenderSetClipRect(renderer_, &picture);
        }
        if (inWorld && worldClip.w == 0) continue;
        switch (c.kind) {
            case DrawCmd::Kind::Quad: DrawQuad(c, t); break;
            case DrawCmd::Kind::Text: DrawText(c, t); break;
            case DrawCmd::Kind::Geometry: DrawGeometry(c, t); break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlPainter::DrawQuad(const DrawCmd& c, const Target& t) {
    if (c.color.a <= 0) return;
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = t.Map(c, c.corners[i]);
    SDL_Texture* tex = nullptr;
    if (c.sprite) {
        tex = pictures_.Get(*c.sprite, (p[1] - p[0]).Length(), (p[3] - p[0]).Length());
        if (!tex) return;
    }
    // Picture rows run downwards: the bottom corners take v = 1.
    float u0 = c.flipX ? 1.f : 0.f, u1 = 1 - u0, v0 = c.flipY ? 0.f : 1.f, v1 = 1 - v0;
    Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    Color col[4] = {c.color, c.color, c.color, c.color};
    Submit(tex, p, uv, col, 4, kQuadIndices, 6);
}

void SdlPainter::DrawText(const DrawCmd& c, const Target& t) {
    if (c.text.empty() || c.color.a <= 0) return;
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = t.Map(c, c.corners[i]);
    Vec2 u = p[1] - p[0], v = p[3] - p[0];
    float bw = u.Length(), bh = v.Length();
    Vec2 ux = bw > 1e-3f ? u * (1 / bw) : Vec2{1, 0};
    Vec2 vy = bh > 1e-3f ? v * (1 / bh) : Vec2{0, -1};
    float ppu = t.PixelsPerUnit(c);
    TextCache::Request r;
    r.text = c.text;
    r.px = std::clamp(static_cast<int>(std::lround(c.fontSize * ppu)), 1, 1024);
    r.outlinePx = c.outline.a > 0 ? std::max(1, static_cast<int>(std::lround(c.outlineWidth * ppu))) : 0;
    r.wrapWidth = c.wrap ? std::max(1, static_cast<int>(std::floor(bw))) : 0;
    r.lineSpacing = c.lineSpacing;
    r.alignX = c.alignX;
    const TextCache::Rendered* img = texts_.Get(r);
    if (!img) return;
    float tw = static_cast<float>(img->w), th = static_cast<float>(img->h);
    float ox = c.alignX < 0 ? 0 : c.alignX == 0 ? (bw - tw) / 2 : bw - tw;
    float oy = c.alignY < 0 ? 0 : c.alignY == 0 ? (bh - th) / 2 : bh - th;
    Vec2 base = p[0] + ux * ox + vy * oy;
    auto quad = [&](SDL_Texture* tex, float grow, const Color& color) {
        Vec2 bl = base - ux * grow - vy * grow;
        float qw = tw + 2 * grow, qh = th + 2 * grow;
        Vec2 q[4] = {bl, bl + ux * qw, bl + ux * qw + vy * qh, bl + vy * qh};
        Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        Color col[4] = {color, color, color, color};
        Submit(tex, q, uv, col, 4, kQuadIndices, 6);
    };
    if (img->outline && c.outline.a > 0) quad(img->outline, static_cast<float>(img->outlinePx), c.outline);
    quad(img->fill, 0, c.color);
}

void SdlPainter::DrawGeometry(const DrawCmd& c, const Target& t) {
    if (c.vertices.empty() || c.indices.empty() || c.color.a <= 0) return;
    SDL_Texture* tex = nullptr;
    if (c.sprite) {
        // Particles and lines: the picture at its own size as this camera shows it.
        float k = t.PixelsPerUnit(c) / c.sprite->pixelsPerUnit();
        tex = pictures_.Get(*c.sprite, c.sprite->width() * k, c.sprite->height() * k);
        if (!tex) return;
    }
    size_t n = c.vertices.size();
    std::vector<Vec2> pos(n), uv(n);
    std::vector<Color> col(n);
    for (size_t i = 0; i < n; ++i) {
        pos[i] = t.Map(c, c.vertices[i].pos);
        uv[i] = c.vertices[i].uv;
        col[i] = Mul(c.vertices[i].color, c.color);
    }
    Submit(tex, pos.data(), uv.data(), col.data(), static_cast<int>(n), c.indices.data(),
           static_cast<int>(c.indices.size()));
}

}  // namespace eng
