#pragma once
#include <vector>

#include "engine/backend/PictureCache.h"
#include "engine/backend/TextCache.h"
#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Vertex;

namespace eng {

class RenderList;
struct DrawCmd;

// Draws a sorted render list with an SDL renderer: every quad, polyline and
// particle batch as triangles (colour-modulated, alpha-blended), texts from
// the glyph cache. Shared by the window and the off-screen pictures.
class SdlPainter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter();

    // Draws into `picture` (output pixels, origin top-left), cleared first to
    // the camera's background. The world is clipped to the camera's viewport.
    void Draw(const RenderList& list, int x, int y, int w, int h);

    PictureCache& Pictures() { return pictures_; }
    TextCache& Texts() { return texts_; }

private:
    struct Target;
    void DrawQuad(const DrawCmd& cmd, const Target& t);
    void DrawText(const DrawCmd& cmd, const Target& t);
    void DrawGeometry(const DrawCmd& cmd, const Target& t);
    void Submit(SDL_Texture* texture, const Vec2* pos, const Vec2* uv, const Color* colors, int count,
                const int* indices, int indexCount);

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextCache texts_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace eng
