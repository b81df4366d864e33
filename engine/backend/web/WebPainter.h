#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/backend/PaintWalk.h"
#include "engine/core/Math.h"

namespace eng {

class Letterbox;
class RenderList;
class Sprite;
struct DrawCmd;

// Draws a sorted render list on the page's canvas with WebGL (the page's
// script, engine/backend/web/liuyan_web.js): every picture, text, flat shape,
// polyline and particle becomes textured, tinted triangles, alpha-blended as
// the desktop's renderer blends them, in batches of one texture and one clip.
// Pictures are rasterised by the browser from the same SVG files at the sizes
// the desktop uses; texts are drawn by the browser in the game's font.
class WebPainter {
public:
    WebPainter() = default;
    ~WebPainter();
    WebPainter(const WebPainter&) = delete;
    WebPainter& operator=(const WebPainter&) = delete;

    // Draws the picture into its letterbox of the output (black bars around
    // it). With `offscreen` it goes to the screenshot target, not the canvas.
    void Draw(const RenderList& list, const Letterbox& box, bool offscreen);
    size_t Pictures() const { return pictures_.size(); }
    // Whether the last Draw had every picture it needed (the page decodes
    // pictures as they are first asked for; one still being decoded is left
    // out of that drawing).
    bool Complete() const { return complete_; }

private:
    using Target = paint::Target;
    struct Text {
        int fill = 0, outline = 0;
        int w = 0, h = 0, outlinePx = 0;
        uint64_t lastUse = 0;
    };
    struct Picture {
        int texture = 0;
        uint64_t lastUse = 0;
    };
    using TextKey = std::tuple<std::string, int, int, int, float, int>;

    void DrawQuad(const DrawCmd& cmd, const Target& t);
    void DrawText(const DrawCmd& cmd, const Target& t);
    void DrawGeometry(const DrawCmd& cmd, const Target& t);
    // Triangles of one texture (0: flat colour) in the current clip.
    void Triangles(int texture, const Vec2* pos, const Color* colors, const Vec2* uv, int count, const int* indices,
                   int indexCount);
    void Quad(int texture, const Vec2* q, const Color& color, Vec2 uv0, Vec2 uv1);
    int PictureTexture(const Sprite& sprite, float w, float h);
    const Text* TextTexture(const DrawCmd& c, int px, int outlinePx, int wrapWidth);
    void Evict();

    std::vector<float> vertices_;  // x, y, r, g, b, a, u, v
    std::vector<uint32_t> indices_;
    // texture, first index, index count, clip x, y, w, h
    std::vector<int32_t> batches_;
    int clip_[4] = {0, 0, 0, 0};
    std::map<std::pair<uint32_t, int>, Picture> pictures_;
    std::map<uint32_t, bool> failed_;
    std::map<TextKey, Text> texts_;
    uint64_t frame_ = 0;
    bool complete_ = true;
};

}  // namespace eng
