#include "engine/backend/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/PaintWalk.h"

namespace eng {

using paint::kQuadIndices;

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer), pictures_(renderer), texts_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
SdlPainter::~SdlPainter() = default;

void SdlPainter::Triangles(const Vec2* pos, const Color* colors, int count, const int* indices, int indexCount,
                           SDL_Texture* texture, const Vec2* uv) {
    vertices_.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Color& c = colors[i];
        Vec2 t = uv ? uv[i] : Vec2{0, 0};
        vertices_[static_cast<size_t>(i)] = {
            {pos[i].x, pos[i].y}, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}, {t.x, t.y}};
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), count, indices, indexCount);
}

void SdlPainter::CopyQuad(SDL_Texture* texture, const Vec2* q, const Color& color, Vec2 uv0, Vec2 uv1) {
    Vec2 u = q[1] - q[0], v = q[3] - q[0];
    float w = u.Length(), h = v.Length();
    if (w < 0.01f || h < 0.01f) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Which way the picture runs: a rising v runs up the picture, and a quad
    // whose "up" side is mirrored on the output flips.
    bool flipH = uv1.x<uv0.x, flipV = uv1.y> uv0.y;
    if (u.x * v.y - u.y * v.x > 0) flipV = !flipV;
    float ul = std::min(uv0.x, uv1.x), ur = std::max(uv0.x, uv1.x);
    float vt = std::min(uv0.y, uv1.y), vb = std::max(uv0.y, uv1.y);
    SDL_Rect src{static_cast<int>(std::floor(ul * tw)), static_cast<int>(std::floor(vt * th)), 0, 0};
    src.w = std::max(1, static_cast<int>(std::ceil(ur * tw)) - src.x);
    src.h = std::max(1, static_cast<int>(std::ceil(vb * th)) - src.y);
    Vec2 c = (q[0] + q[2]) * 0.5f;
    SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
    double angle = std::atan2(u.y, u.x) * 180.0 / 3.14159265358979323846;
    int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

SDL_Rect SdlPainter::Bounds(const DrawCmd& c, const Target& t) const {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    auto add = [&](Vec2 p) {
        Vec2 q = t.Map(c, p);
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    };
    if (c.kind == DrawCmd::Kind::Geometry)
        for (const Vertex& v : c.vertices) add(v.pos);
    else
        for (const Vec2& p : c.corners) add(p);
    if (x0 > x1) return {0, 0, 0, 0};
    // Filtering reaches a pixel past the edge; an outline further.
    float grow = 2 + (c.outline.a > 0 ? c.outlineWidth * t.PixelsPerUnit(c) : 0);
    if (c.kind == DrawCmd::Kind::Text) {
        x0 = t.x;
        x1 = t.x + t.w;
        grow += c.fontSize * c.lineSpacing * t.PixelsPerUnit(c);
    }
    int left = static_cast<int>(std::floor(x0 - grow)), top = static_cast<int>(std::floor(y0 - grow));
    return {left, top, static_cast<int>(std::ceil(x1 + grow)) - left, static_cast<int>(std::ceil(y1 + grow)) - top};
}

bool SdlPainter::Damage(const RenderList& now, const RenderList& before, int x, int y, int w, int h,
                        SDL_Rect& area) const {
    if (!SameView(now, before) || now.commands.size() != before.commands.size()) return false;
    Target t{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), now.view};
    Target was{t.x, t.y, t.w, t.h, before.view};
    area = {0, 0, 0, 0};
    auto add = [&](const SDL_Rect& r) {
        if (r.w <= 0 || r.h <= 0) return;
        if (area.w <= 0)
            area = r;
        else
            SDL_UnionRect(&area, &r, &area);
    };
    for (size_t i = 0; i < now.commands.size(); ++i) {
        const DrawCmd &a = now.commands[i], &b = before.commands[i];
        if (SameCommand(a, b)) continue;
        add(Bounds(a, t));
        add(Bounds(b, was));
    }
    SDL_Rect picture{x, y, w, h};
    if (!SDL_IntersectRect(&area, &picture, &area)) area = {x, y, 0, 0};
    // Under the canvas (a dialog's mask, the UI) a redraw clipped to the
    // area does not come out as a whole one: draw those frames whole.
    for (const DrawCmd& c : now.commands) {
        if (!c.canvas) continue;
        SDL_Rect b = Bounds(c, t);
        if (SDL_HasIntersection(&b, &area)) return false;
    }
    return true;
}

void SdlPainter::Draw(const RenderList& list, int x, int y, int w, int h, const SDL_Rect* area) {
    pictures_.NextFrame();
    texts_.NextFrame();
    Target t{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), list.view};
    SDL_Rect picture{x, y, w, h};
    if (area && !SDL_IntersectRect(&picture, area, &picture)) return;
    // One clear in the camera's background, then black bars where the
    // picture does not reach the edges of the output.
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color& bg = list.view.background;
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    if (area) {
        // A clear ignores the clip rectangle.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, area);
    } else {
        SDL_RenderClear(renderer_);
    }
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Two bars on the long sides (four only if rounding leaves a line on both).
    SDL_Rect bars[4];
    int nbars = 0;
    auto bar = [&](SDL_Rect r) {
        if (area && !SDL_IntersectRect(&r, area, &r)) return;
        if (r.w > 0 && r.h > 0) bars[nbars++] = r;
    };
    bar({0, 0, x, oh});
    bar({x + w, 0, ow - x - w, oh});
    bar({x, 0, w, y});
    bar({x, y + h, w, oh - y - h});
    if (nbars) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRects(renderer_, bars, nbars);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, &picture);

    // The world shows only inside the camera's viewport.
    const Rect& vr = list.view.rect;
    SDL_Rect viewport{static_cast<int>(std::floor(x + vr.x * w)),
                      static_cast<int>(std::floor(y + (1 - vr.y - vr.h) * h)), static_cast<int>(std::ceil(vr.w * w)),
                      static_cast<int>(std::ceil(vr.h * h))};
    SDL_Rect worldClip;
    if (!SDL_IntersectRect(&viewport, &picture, &worldClip)) worldClip = {x, y, 0, 0};
    PreparePictures(list, t, worldClip.w == 0);
    SDL_RenderSetClipRect(renderer_, &worldClip);
    paint::Walk(
        list, worldClip.w == 0, [&] { SDL_RenderSetClipRect(renderer_, &picture); },
        [&](const DrawCmd& c) {
            // Outside the area nothing changes: what cannot reach it is not drawn.
            if (area && c.kind != DrawCmd::Kind::Text) {
                SDL_Rect b = Bounds(c, t);
                if (!SDL_HasIntersection(&b, area)) return;
            }
            paint::Dispatch(
                c, [&](const DrawCmd& q) { DrawQuad(q, t); }, [&](const DrawCmd& s) { DrawText(s, t); },
                [&](const DrawCmd& g) { DrawGeometry(g, t); });
        });
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlPainter::PreparePictures(const RenderList& list, const Target& t, bool worldHidden) {
    // The same pictures at the same sizes as DrawQuad and DrawGeometry ask for.
    requests_.clear();
    paint::Walk(
        list, worldHidden, [] {},
        [&](const DrawCmd& c) {
            if (!c.sprite || c.kind == DrawCmd::Kind::Text) return;
            Vec2 size;
            if (c.kind == DrawCmd::Kind::Quad) {
                Vec2 p[4];
                paint::QuadCorners(c, t, p);
                size = paint::QuadPictureSize(p);
            } else {
                size = paint::GeometryPictureSize(c, t);
            }
            requests_.push_back({c.sprite.get(), size.x, size.y});
        });
    pictures_.Prepare(requests_);
}

void SdlPainter::DrawQuad(const DrawCmd& c, const Target& t) {
    Vec2 p[4];
    paint::QuadCorners(c, t, p);
    if (!c.sprite) {
        Color col[4] = {c.color, c.color, c.color, c.color};
        Triangles(p, col, 4, kQuadIndices, 6);
        return;
    }
    Vec2 size = paint::QuadPictureSize(p);
    SDL_Texture* tex = pictures_.Get(*c.sprite, size.x, size.y);
    if (!tex) return;
    Vec2 uv0, uv1;
    paint::QuadUv(c, uv0, uv1);
    CopyQuad(tex, p, c.color, uv0, uv1);
}

void SdlPainter::DrawText(const DrawCmd& c, const Target& t) {
    paint::TextPlacement place(c, t);
    TextCache::Request r;
    r.text = c.text;
    r.px = place.px;
    r.outlinePx = place.outlinePx;
    r.wrapWidth = place.wrapWidth;
    r.lineSpacing = c.lineSpacing;
    r.alignX = c.alignX;
    const TextCache::Rendered* img = texts_.Get(r);
    if (!img) return;
    auto quad = [&](SDL_Texture* tex, float grow, const Color& color) {
        Vec2 q[4];
        place.Quad(c, static_cast<float>(img->w), static_cast<float>(img->h), grow, q);
        CopyQuad(tex, q, color, {0, 1}, {1, 0});
    };
    if (img->outline && c.outline.a > 0) quad(img->outline, static_cast<float>(img->outlinePx), c.outline);
    quad(img->fill, 0, c.color);
}

void SdlPainter::DrawGeometry(const DrawCmd& c, const Target& t) {
    SDL_Texture* tex = nullptr;
    if (c.sprite) {
        Vec2 size = paint::GeometryPictureSize(c, t);
        tex = pictures_.Get(*c.sprite, size.x, size.y);
        if (!tex) return;
    }
    paint::GeometryVertices v(c, t);
    size_t n = v.pos.size();
    auto& pos = v.pos;
    auto& uv = v.uv;
    auto& col = v.col;
    bool quads = n % 4 == 0 && c.indices.size() == n / 4 * 6;
    if (tex && software_ && quads) {
        // Each quad as a rectangle in its mean colour: near enough for pictures of a frame.
        for (size_t q = 0; q < n; q += 4) {
            Color m{0, 0, 0, 0};
            for (size_t i = q; i < q + 4; ++i)
                m = {m.r + col[i].r / 4, m.g + col[i].g / 4, m.b + col[i].b / 4, m.a + col[i].a / 4};
            if (m.a > 0) CopyQuad(tex, &pos[q], m, uv[q], uv[q + 2]);
        }
        return;
    }
    if (tex && software_) return;  // no safe way to draw it here
    Triangles(pos.data(), col.data(), static_cast<int>(n), c.indices.data(), static_cast<int>(c.indices.size()), tex,
              uv.data());
}

}  // namespace eng
