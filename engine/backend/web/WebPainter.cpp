/*
 * Turns a render list into vertices, indices and batches and hands them to the page in one call.
 * Draw sets the clip and walks the list; each command becomes a quad, a text or a mesh, and all of
 * them end in Triangles, which reads the current clip. Pictures and texts are rasterised by the
 * page when first needed and cached by size, and this class frees their textures. A picture still
 * being decoded is left out and clears complete_, so that the caller can draw the frame again.
 */
#include "engine/backend/web/WebPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/Letterbox.h"
#include "engine/backend/PaintWalk.h"
#include "engine/backend/RasterWidth.h"
#include "engine/backend/web/WebCalls.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace eng {

using paint::kQuadIndices;

namespace {
constexpr int kMaxSide = 4096;
// Ages are counted in calls to Draw, not in time, so a still screen that is not redrawn ages
// nothing.
constexpr uint64_t kKeepPictureFrames = 600;
constexpr uint64_t kKeepTextFrames = 300;
constexpr size_t kMaxTexts = 512;
// The desktop renderer works in bytes: colours are rounded the same way.
float Quantise(float v) { return std::round(std::clamp(v, 0.f, 1.f) * 255) / 255; }
}  // namespace

WebPainter::~WebPainter() {
    for (auto& [k, p] : pictures_) liuyan_web_free_texture(p.texture);
    for (auto& [k, t] : texts_) {
        liuyan_web_free_texture(t.fill);
        liuyan_web_free_texture(t.outline);
    }
}

void WebPainter::Triangles(int texture, const Vec2* pos, const Color* colors, const Vec2* uv, int count,
                           const int* indices, int indexCount) {
    // Indices arrive counted from the mesh's own first vertex. With 64 floats stored, base is 8
    // and index 2 becomes 10.
    auto base = static_cast<uint32_t>(vertices_.size() / 8);
    for (int i = 0; i < count; ++i) {
        const Color& c = colors[i];
        Vec2 t = uv ? uv[i] : Vec2{0, 0};
        vertices_.insert(vertices_.end(),
                         {pos[i].x, pos[i].y, Quantise(c.r), Quantise(c.g), Quantise(c.b), Quantise(c.a), t.x, t.y});
    }
    auto first = static_cast<int32_t>(indices_.size());
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + static_cast<uint32_t>(indices[i]));
    size_t n = batches_.size();
    // One batch while the texture and the clip stay the same.
    if (n >= 7 && batches_[n - 7] == texture && std::equal(clip_, clip_ + 4, &batches_[n - 4])) {
        // From the end, n - 7 is the last batch's texture, n - 5 its index count and n - 4 the
        // start of its clip. Only the last batch may grow, which keeps the drawing order; two
        // quads alike in both make one batch of 12 indices.
        batches_[n - 5] += indexCount;
        return;
    }
    batches_.insert(batches_.end(), {texture, first, indexCount, clip_[0], clip_[1], clip_[2], clip_[3]});
}

void WebPainter::Quad(int texture, const Vec2* q, const Color& color, Vec2 uv0, Vec2 uv1) {
    Vec2 uv[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    Color col[4] = {color, color, color, color};
    Triangles(texture, q, col, uv, 4, kQuadIndices, 6);
}

void WebPainter::Draw(const RenderList& list, const Letterbox& box, bool offscreen) {
    ++frame_;
    complete_ = true;
    // Done before any batch is built, so it cannot free a texture this frame already names.
    if (frame_ % 120 == 0) Evict();
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    const int x = box.x(), y = box.y(), w = box.width(), h = box.height();
    Target t{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), list.view};
    // The world shows only inside the camera's viewport.
    const Rect& vr = list.view.rect;
    // The viewport measures y from the bottom, the output from the top. With y 0.25 and h 0.5 in a
    // picture 1000 high, the top edge is (1 - 0.25 - 0.5) * 1000 = 250 below the picture's own.
    int vx = static_cast<int>(std::floor(x + vr.x * w)), vy = static_cast<int>(std::floor(y + (1 - vr.y - vr.h) * h));
    int vw = static_cast<int>(std::ceil(vr.w * w)), vh = static_cast<int>(std::ceil(vr.h * h));
    // Cut to the picture, so a viewport reaching past it does not draw the world over the black
    // bars.
    int x0 = std::max(vx, x), y0 = std::max(vy, y);
    int x1 = std::min(vx + vw, x + w), y1 = std::min(vy + vh, y + h);
    bool worldHidden = x1 <= x0 || y1 <= y0;
    int world[4] = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    std::copy(world, world + 4, clip_);
    paint::Walk(
        list, worldHidden,
        [&] {
            // Batches already made hold their own copy of the clip, so this widens it only for
            // what follows.
            int whole[4] = {x, y, w, h};
            std::copy(whole, whole + 4, clip_);
        },
        [&](const DrawCmd& c) {
            paint::Dispatch(
                c, [&](const DrawCmd& q) { DrawQuad(q, t); }, [&](const DrawCmd& s) { DrawText(s, t); },
                [&](const DrawCmd& g) { DrawGeometry(g, t); });
        });
    const Color& bg = list.view.background;
    float background[3] = {Quantise(bg.r), Quantise(bg.g), Quantise(bg.b)};
    int place[6] = {box.outputWidth(), box.outputHeight(), x, y, w, h};
    liuyan_web_draw(offscreen ? 1 : 0, place, background, vertices_.data(), static_cast<int>(vertices_.size() / 8),
                    indices_.data(), static_cast<int>(indices_.size()), batches_.data(),
                    static_cast<int>(batches_.size() / 7));
}

// Returns 0 when there is nothing to draw, for two different reasons: a failure is remembered for
// the sprite at every size and logged once, while a picture still being decoded is simply asked
// for again by the next Draw.
int WebPainter::PictureTexture(const Sprite& sprite, float w, float h) {
    if (failed_.count(sprite.id())) return 0;
    if (sprite.format() != Sprite::Format::Svg) {
        failed_[sprite.id()] = true;
        Log::Error("cannot draw picture '" + sprite.Path() + "': the browser build draws SVG pictures only");
        return 0;
    }
    int raster = PictureRasterWidth(sprite.width(), sprite.height(), w, h, kMaxSide);
    // The width alone tells rasters apart, as the height follows from it: a 100 x 50 sprite at
    // width 200 is 100 high.
    auto key = std::make_pair(sprite.id(), raster);
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        it->second.lastUse = frame_;
        return it->second.texture;
    }
    // The height follows from the picture's own proportions, as on the desktop.
    int rasterH = std::max(1, static_cast<int>(std::lround(raster * sprite.height() / sprite.width())));
    int texture = liuyan_web_picture(sprite.File().string().c_str(), raster, rasterH);
    if (texture < 0) {
        complete_ = false;
        return 0;
    }
    if (texture == 0) {
        failed_[sprite.id()] = true;
        Log::Error("cannot draw picture '" + sprite.Path() + "': the browser could not read it");
        return 0;
    }
    pictures_[key] = {texture, frame_};
    return texture;
}

const WebPainter::Text* WebPainter::TextTexture(const DrawCmd& c, int px, int outlinePx, int wrapWidth) {
    // The colour is not part of the key: texts are rasterised in white and tinted by the vertices,
    // so a fading text keeps its texture.
    TextKey key{c.text, px, outlinePx, wrapWidth, c.lineSpacing, c.alignX};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUse = frame_;
        return &it->second;
    }
    int out[5] = {0, 0, 0, 0, 0};  // fill, outline, w, h, outline pixels
    liuyan_web_text(c.text.c_str(), px, outlinePx, wrapWidth, c.lineSpacing, c.alignX, out);
    if (out[0] <= 0) return nullptr;
    // Makes room before adding, so the cache holds at most kMaxTexts entries.
    if (texts_.size() >= kMaxTexts) {
        auto oldest = std::min_element(texts_.begin(), texts_.end(),
                                       [](auto& a, auto& b) { return a.second.lastUse < b.second.lastUse; });
        liuyan_web_free_texture(oldest->second.fill);
        liuyan_web_free_texture(oldest->second.outline);
        texts_.erase(oldest);
    }
    // The pointer leads into the cache; use it before the next lookup, which may erase the entry.
    return &(texts_[key] = {out[0], out[1], out[2], out[3], out[4], frame_});
}

// Runs at every 120th Draw, so entries outlive their limit a little: a picture last used in frame
// 100 passes 600 frames after frame 700 and goes in frame 720.
void WebPainter::Evict() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (frame_ - it->second.lastUse > kKeepPictureFrames) {
            liuyan_web_free_texture(it->second.texture);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUse > kKeepTextFrames) {
            liuyan_web_free_texture(it->second.fill);
            liuyan_web_free_texture(it->second.outline);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void WebPainter::DrawQuad(const DrawCmd& c, const Target& t) {
    Vec2 p[4];
    paint::QuadCorners(c, t, p);
    if (!c.sprite) {
        Quad(0, p, c.color, {0, 0}, {0, 0});
        return;
    }
    Vec2 size = paint::QuadPictureSize(p);
    int tex = PictureTexture(*c.sprite, size.x, size.y);
    // Texture 0 means plain colour, so going on would paint a solid block in place of the missing
    // picture.
    if (!tex) return;
    Vec2 uv0, uv1;
    paint::QuadUv(c, uv0, uv1);
    Quad(tex, p, c.color, uv0, uv1);
}

void WebPainter::DrawText(const DrawCmd& c, const Target& t) {
    paint::TextPlacement place(c, t);
    const Text* img = TextTexture(c, place.px, place.outlinePx, place.wrapWidth);
    if (!img) return;
    auto quad = [&](int tex, float grow, const Color& color) {
        Vec2 q[4];
        place.Quad(c, static_cast<float>(img->w), static_cast<float>(img->h), grow, q);
        Quad(tex, q, color, {0, 1}, {1, 0});
    };
    // Drawn first so that the fill lies on top. A 40 x 20 fill with 3 outline pixels has a 46 x 26
    // outline, hence the quad grown by 3.
    if (img->outline > 0 && c.outline.a > 0) quad(img->outline, static_cast<float>(img->outlinePx), c.outline);
    quad(img->fill, 0, c.color);
}

void WebPainter::DrawGeometry(const DrawCmd& c, const Target& t) {
    int tex = 0;
    if (c.sprite) {
        Vec2 size = paint::GeometryPictureSize(c, t);
        tex = PictureTexture(*c.sprite, size.x, size.y);
        // As with quads, a mesh whose picture is missing is left out rather than drawn untextured.
        if (!tex) return;
    }
    paint::GeometryVertices v(c, t);
    Triangles(tex, v.pos.data(), v.col.data(), v.uv.data(), static_cast<int>(v.pos.size()), c.indices.data(),
              static_cast<int>(c.indices.size()));
}

}  // namespace eng
