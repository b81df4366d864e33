/*
 * Draws a sorted render list through an SDL renderer, either whole or only where it differs from
 * the list drawn before. DrawChanges asks Damage for the rectangle in which two lists differ and
 * redraws just that, or returns false to ask for a whole Draw. Draw ages the caches, lays down
 * background and bars, rasterises missing pictures, then walks the commands to DrawQuad, DrawText
 * or DrawGeometry, which end in CopyQuad or Triangles. The two paths share one kept picture:
 * DrawChanges sets keepFrom_, the next whole Draw has KeepUnder copy the output at that command,
 * and later partial draws start from the copy.
 */
#include "engine/backend/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/PaintWalk.h"

namespace eng {

using paint::kQuadIndices;

namespace {
// Clamped before the cast, because a colour above 1 would wrap round: 1.2 gives 306, which is 50
// in eight bits. Rounds to nearest, so 0.5 becomes 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer), pictures_(renderer), texts_(renderer) {
    SDL_RendererInfo info;
    // Stays false when SDL cannot describe the renderer. The flag decides whether whole draws keep
    // a picture and how DrawGeometry handles textured batches.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
SdlPainter::~SdlPainter() {
    // The texture belongs to the renderer, which must still exist here; the same holds for the
    // textures of both caches.
    if (under_) SDL_DestroyTexture(under_);
}

void SdlPainter::Triangles(const Vec2* pos, const Color* colors, int count, const int* indices, int indexCount,
                           SDL_Texture* texture, const Vec2* uv) {
    // The vertex buffer is a member so that its memory is reused from batch to batch; its old
    // contents are overwritten in full.
    vertices_.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Color& c = colors[i];
        Vec2 t = uv ? uv[i] : Vec2{0, 0};
        vertices_[static_cast<size_t>(i)] = {
            {pos[i].x, pos[i].y}, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}, {t.x, t.y}};
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), count, indices, indexCount);
}

// Rebuilds the quad as an upright rectangle plus an angle and flips, which is what SDL can copy.
// Only the sides from q[0] and the centre count, so a skewed quad comes out as a rectangle with
// the same side lengths.
void SdlPainter::CopyQuad(SDL_Texture* texture, const Vec2* q, const Color& color, Vec2 uv0, Vec2 uv1) {
    Vec2 u = q[1] - q[0], v = q[3] - q[0];
    float w = u.Length(), h = v.Length();
    if (w < 0.01f || h < 0.01f) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Which way the picture runs: a rising v runs up the picture, and a quad
    // whose "up" side is mirrored on the output flips.
    bool flipH = uv1.x<uv0.x, flipV = uv1.y> uv0.y;
    // Output y runs down, so an upright quad has u = (10, 0) and v = (0, -10): the cross product
    // is -100 and nothing flips. Mirrored sideways, u = (-10, 0) gives +100; the angle is then 180
    // degrees, and that turn with a vertical flip equals the sideways mirror.
    if (u.x * v.y - u.y * v.x > 0) flipV = !flipV;
    float ul = std::min(uv0.x, uv1.x), ur = std::max(uv0.x, uv1.x);
    float vt = std::min(uv0.y, uv1.y), vb = std::max(uv0.y, uv1.y);
    // Rounds outwards to whole texels: 0.1 to 0.4 of a 64 pixel wide texture is 6.4 to 25.6, taken
    // as 6 to 26. The minimum of one texel below keeps an empty uv range from giving an empty
    // source.
    SDL_Rect src{static_cast<int>(std::floor(ul * tw)), static_cast<int>(std::floor(vt * th)), 0, 0};
    src.w = std::max(1, static_cast<int>(std::ceil(ur * tw)) - src.x);
    src.h = std::max(1, static_cast<int>(std::ceil(vb * th)) - src.y);
    Vec2 c = (q[0] + q[2]) * 0.5f;
    // Placed unturned around the quad's centre, since SDL turns about the middle of the rectangle
    // when no pivot is given. Its angle is clockwise in degrees, which is what atan2 yields with y
    // running down.
    SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
    double angle = std::atan2(u.y, u.x) * 180.0 / 3.14159265358979323846;
    int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
    // Colour and alpha modulation stay on the texture, and cached textures are shared between
    // commands, so both are set before each copy.
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

SDL_Rect SdlPainter::Bounds(const DrawCmd& c, const Target& t) const {
    // Starts inside out so that the first point sets all four edges. If no point is added, x0
    // stays above x1 and the result is an empty rectangle.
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
        // One extra line height on each side covers letters that run above or below the text's
        // box.
        grow += c.fontSize * c.lineSpacing * t.PixelsPerUnit(c);
    }
    // Rounds outwards: edges at 10.5 and 20.5 with a margin of 2 give 8 to 23, a width of 15.
    int left = static_cast<int>(std::floor(x0 - grow)), top = static_cast<int>(std::floor(y0 - grow));
    return {left, top, static_cast<int>(std::ceil(x1 + grow)) - left, static_cast<int>(std::ceil(y1 + grow)) - top};
}

bool SdlPainter::ClipsExactly(const DrawCmd& c, const Target& t) const {
    if (c.color.a <= 0 || !c.sprite) return true;
    if (c.kind != DrawCmd::Kind::Quad) return false;
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = t.Map(c, c.corners[i]);
    // A picture not yet in the cache counts as not uniform, so Damage then takes it whole, which
    // costs pixels but not correctness.
    return pictures_.Uniform(*c.sprite, (p[1] - p[0]).Length(), (p[3] - p[0]).Length());
}

bool SdlPainter::Damage(const RenderList& now, const RenderList& before, int x, int y, int w, int h, SDL_Rect& area,
                        int* first) const {
    // Commands are compared by index, so both lists need the same length; a changed view would
    // move things that compare as equal.
    if (!SameView(now, before) || now.commands.size() != before.commands.size()) return false;
    Target t{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), now.view};
    Target was{t.x, t.y, t.w, t.h, before.view};
    const SDL_Rect picture{x, y, w, h};
    area = {x, y, 0, 0};
    // What lies off the picture is never drawn: it widens nothing.
    auto add = [&](SDL_Rect r) {
        if (!SDL_IntersectRect(&r, &picture, &r)) return;
        if (area.w <= 0)
            area = r;
        else
            SDL_UnionRect(&area, &r, &area);
    };
    // The number of commands stands for "nothing changed", one past the last valid index.
    if (first) *first = static_cast<int>(now.commands.size());
    for (size_t i = 0; i < now.commands.size(); ++i) {
        const DrawCmd &a = now.commands[i], &b = before.commands[i];
        if (SameCommand(a, b)) continue;
        if (first) *first = std::min(*first, static_cast<int>(i));
        // Both places count: the new one shows the command, the old one must be redrawn to uncover
        // what lay beneath it.
        add(Bounds(a, t));
        add(Bounds(b, was));
    }
    // A scaled picture cut at the area's edge samples its pixels in another
    // phase than drawn whole: on the canvas (a dialog over a moving part)
    // the area grows to take such pictures whole. Flat ones (the dialog's
    // mask) and texts come out the same cut or not.
    for (bool grew = area.w > 0; grew;) {
        // Growing for one picture can make the area cut another: 100 to 120 grows to 150 for a
        // picture at 110 to 150, and then reaches one starting at 145. So passes repeat until one
        // adds nothing. This ends because the area only grows and is held inside the picture.
        grew = false;
        for (const DrawCmd& c : now.commands) {
            if (!c.canvas || c.kind == DrawCmd::Kind::Text) continue;
            SDL_Rect b = Bounds(c, t), joined;
            if (!SDL_HasIntersection(&b, &area) || ClipsExactly(c, t)) continue;
            SDL_UnionRect(&area, &b, &joined);
            SDL_IntersectRect(&joined, &picture, &joined);
            if (SDL_RectEquals(&joined, &area)) continue;
            area = joined;
            grew = true;
        }
    }
    return true;
}

bool SdlPainter::DrawChanges(const RenderList& now, const RenderList& before, int x, int y, int w, int h,
                             long long maxPixels, SDL_Rect& area) {
    int first = 0;
    // The product is taken in 64 bits, so a large area cannot overflow before it is compared.
    if (!Damage(now, before, x, y, w, h, area, &first) || static_cast<long long>(area.w) * area.h > maxPixels)
        return false;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // The kept picture holds what the commands before underFrom_ drew, so it is valid only while
    // none of those changed. Kept under command 40, it serves a change at 57 but not one at 12.
    // Box and output size must match too, as it is copied pixel for pixel.
    bool kept = under_ && static_cast<size_t>(first) >= underFrom_ && underBox_ == Box{x, y, w, h} && ow == underW_ &&
                oh == underH_;
    // lastFirst_ must be read before it is replaced; it tells a change that repeats at one command
    // from one that wanders through the list.
    const bool steady = first == lastFirst_;
    lastFirst_ = first;
    if (!kept && steady) {
        // The same change again with nothing kept under it: one whole draw keeps it.
        keepFrom_ = first;
        return false;
    }
    // An empty area means nothing visible changed: the output is already right and the call still
    // succeeds.
    if (area.w > 0 && area.h > 0) {
        if (kept) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_RenderCopy(renderer_, under_, &area, &area);
        }
        // A change that moves from frame to frame draws the whole list into its area.
        Draw(now, x, y, w, h, &area, kept ? underFrom_ : 0);
    }
    return true;
}

// Called in the middle of a whole Draw, when the output holds just the commands before `index`. On
// any failure it returns without setting underBox_, which Draw has emptied, so DrawChanges does
// not take the copy as kept.
void SdlPainter::KeepUnder(size_t index, int x, int y, int w, int h) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (under_ && (ow != underW_ || oh != underH_)) {
        SDL_DestroyTexture(under_);
        under_ = nullptr;
    }
    if (!under_) {
        under_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ow, oh);
        if (!under_) return;
        // The copy must replace the pixels it covers; blending would let the changed commands show
        // through wherever its alpha is below 255.
        SDL_SetTextureBlendMode(under_, SDL_BLENDMODE_NONE);
        underW_ = ow;
        underH_ = oh;
    }
    void* pixels = nullptr;
    int pitch = 0;
    // Locked whole, so that the renderer's pixels are read straight into the texture's memory;
    // both sides use the same pixel format and the lock's own pitch.
    if (SDL_LockTexture(under_, nullptr, &pixels, &pitch) != 0) return;
    bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    SDL_UnlockTexture(under_);
    if (!read) return;
    underFrom_ = index;
    underBox_ = {x, y, w, h};
}

void SdlPainter::Draw(const RenderList& list, int x, int y, int w, int h, const SDL_Rect* area, size_t from) {
    // Ageing comes before any lookup, as it may free textures that the drawing below would
    // otherwise still hold.
    pictures_.NextFrame();
    texts_.NextFrame();
    Target t{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), list.view};
    SDL_Rect picture{x, y, w, h};
    if (area && !SDL_IntersectRect(&picture, area, &picture)) return;
    // A whole draw replaces the picture kept under a command; it keeps a new
    // one where asked.
    size_t keep = list.commands.size();
    if (!area) {
        // Emptying the box marks the kept picture as out of date, while its texture stays for
        // reuse by KeepUnder.
        underBox_ = {};
        if (keepFrom_ >= 0 && static_cast<size_t>(keepFrom_) < list.commands.size() && software_)
            keep = static_cast<size_t>(keepFrom_);
        // The request holds for one whole draw, whether or not it could be met.
        keepFrom_ = -1;
    }
    // One clear in the camera's background, then black bars where the
    // picture does not reach the edges of the output.
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color& bg = list.view.background;
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    if (from > 0) {
        // The output holds what the commands before `from` drew.
    } else if (area) {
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
    // With a 1440 x 1080 picture at x = 240 in a 1920 x 1080 output, the side bars are 240 wide
    // each, and those above and below have no height and are dropped.
    int nbars = 0;
    auto bar = [&](SDL_Rect r) {
        if (area && !SDL_IntersectRect(&r, area, &r)) return;
        if (r.w > 0 && r.h > 0) bars[nbars++] = r;
    };
    bar({0, 0, x, oh});
    bar({x + w, 0, ow - x - w, oh});
    bar({x, 0, w, y});
    bar({x, y + h, w, oh - y - h});
    if (nbars && from == 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRects(renderer_, bars, nbars);
    }
    // Triangles without a texture take their blending from the renderer's draw mode, so it must be
    // set back after the opaque fills.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, &picture);

    // The world shows only inside the camera's viewport.
    const Rect& vr = list.view.rect;
    // The viewport is given in fractions from the bottom left, the output counts from the top.
    // With h = 1000, vr.y = 0.25 and vr.h = 0.5, the top edge lies at 250 and the height is 500.
    SDL_Rect viewport{static_cast<int>(std::floor(x + vr.x * w)),
                      static_cast<int>(std::floor(y + (1 - vr.y - vr.h) * h)), static_cast<int>(std::ceil(vr.w * w)),
                      static_cast<int>(std::ceil(vr.h * h))};
    SDL_Rect worldClip;
    // A width of zero is the sign, read below, that the world is hidden.
    if (!SDL_IntersectRect(&viewport, &picture, &worldClip)) worldClip = {x, y, 0, 0};
    PreparePictures(list, t, worldClip.w == 0);
    bool inWorld = true;
    SDL_RenderSetClipRect(renderer_, &worldClip);
    paint::Walk(
        list, worldClip.w == 0,
        [&] {
            inWorld = false;
            SDL_RenderSetClipRect(renderer_, &picture);
        },
        [&](const DrawCmd& c) {
            // The commands between `keep` and the first drawn one draw nothing.
            if (keep < list.commands.size() && static_cast<size_t>(&c - list.commands.data()) >= keep) {
                // Runs just before the first drawn command at or past `keep`. Its index comes from
                // its address, so the walk must pass elements of the list itself, not copies.
                // Setting `keep` to the list's size afterwards makes this happen once.
                KeepUnder(keep, x, y, w, h);
                keep = list.commands.size();
                SDL_RenderSetClipRect(renderer_, inWorld ? &worldClip : &picture);
            }
            // Outside the area nothing changes: what cannot reach it is not drawn.
            if (area && c.kind != DrawCmd::Kind::Text) {
                // Texts skip this test and rely on the clip rectangle alone.
                SDL_Rect b = Bounds(c, t);
                if (!SDL_HasIntersection(&b, area)) return;
            }
            paint::Dispatch(
                c, [&](const DrawCmd& q) { DrawQuad(q, t); }, [&](const DrawCmd& s) { DrawText(s, t); },
                [&](const DrawCmd& g) { DrawGeometry(g, t); });
        },
        from);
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
            // The sprite pointers are borrowed from the list, which must outlive the Prepare call
            // below.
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
    // A picture that cannot be had leaves a gap; it is not replaced by a plain coloured box.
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
    // The result belongs to the cache and may be freed by a later Get or NextFrame, so it is used
    // up within this call.
    const TextCache::Rendered* img = texts_.Get(r);
    if (!img) return;
    auto quad = [&](SDL_Texture* tex, float grow, const Color& color) {
        Vec2 q[4];
        place.Quad(c, static_cast<float>(img->w), static_cast<float>(img->h), grow, q);
        CopyQuad(tex, q, color, {0, 1}, {1, 0});
    };
    // The outline goes first so that the fill covers its inner part. Its quad is larger by the
    // outline's width, matching the padding in its texture.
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
    // Recognises batches of separate quads by their counts alone: 8 vertices need 12 indices. The
    // four vertices of each must also come in CopyQuad's corner order.
    bool quads = n % 4 == 0 && c.indices.size() == n / 4 * 6;
    if (tex && software_ && quads) {
        // Each quad as a rectangle in its mean colour: near enough for pictures of a frame.
        for (size_t q = 0; q < n; q += 4) {
            Color m{0, 0, 0, 0};
            for (size_t i = q; i < q + 4; ++i)
                m = {m.r + col[i].r / 4, m.g + col[i].g / 4, m.b + col[i].b / 4, m.a + col[i].a / 4};
            // Corners 0 and 2 lie opposite each other, so their uv pair spans the quad's part of
            // the picture. Corner alphas of 1, 1, 0 and 0 give a flat 0.5.
            if (m.a > 0) CopyQuad(tex, &pos[q], m, uv[q], uv[q + 2]);
        }
        return;
    }
    if (tex && software_) return;  // no safe way to draw it here
    Triangles(pos.data(), col.data(), static_cast<int>(n), c.indices.data(), static_cast<int>(c.indices.size()), tex,
              uv.data());
}

}  // namespace eng
