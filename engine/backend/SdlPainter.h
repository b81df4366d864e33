#pragma once
#include <vector>

#include "engine/backend/PaintWalk.h"
#include "engine/backend/PictureCache.h"
#include "engine/backend/TextCache.h"
#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Vertex;
struct SDL_Texture;

namespace eng {

class RenderList;
struct DrawCmd;

// Draws a sorted render list with an SDL renderer: pictures and texts as
// turned, flipped, colour-modulated rectangles, flat shapes, polylines and
// particles as triangles, all alpha-blended. Shared by the window and the
// off-screen pictures.
class SdlPainter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter();

    // Draws into `picture` (output pixels, origin top-left): the whole output
    // is cleared to the camera's background and black bars fill what lies
    // outside the picture. The world is clipped to the camera's viewport.
    // With `area`, only the output pixels inside it change: they come out as
    // a whole draw would make them, and everything else is left as it was.
    void Draw(const RenderList& list, int x, int y, int w, int h, const SDL_Rect* area = nullptr) {
        Draw(list, x, y, w, h, area, 0);
    }
    // The output pixels where `now` and `before`, drawn as Draw would draw
    // them, can differ: the places, old and new, of every command that
    // changed, as one rectangle, grown to take whole the canvas's pictures
    // that would not come out the same cut at its edge. False when the
    // lists cannot be paired command by command (the camera moved, commands
    // came or went).
    // `first`, if given, is the first command that changed.
    bool Damage(const RenderList& now, const RenderList& before, int x, int y, int w, int h, SDL_Rect& area,
                int* first = nullptr) const;
    // Draws `now` over the output holding `before` (the list drawn last),
    // changing only its damaged area, when that area is at most `maxPixels`
    // large; false when the frame must be drawn whole instead. The picture
    // as it stood under the first changed command is kept from a whole draw,
    // so a small change redraws only what lies over it: a change further
    // down, seen twice in a row, asks for one whole draw to keep the
    // picture under it.
    bool DrawChanges(const RenderList& now, const RenderList& before, int x, int y, int w, int h, long long maxPixels,
                     SDL_Rect& area);

    PictureCache& Pictures() { return pictures_; }
    TextCache& Texts() { return texts_; }

private:
    using Target = paint::Target;
    // With `area`, the commands from `from` on (the output already holds
    // what those before it drew there).
    void Draw(const RenderList& list, int x, int y, int w, int h, const SDL_Rect* area, size_t from);
    // Keeps the whole output as it stands, the picture under command `index`.
    void KeepUnder(size_t index, int x, int y, int w, int h);
    // The output pixels a command may touch (texts: the full width of the
    // picture over their lines, as their letters may run past their box).
    SDL_Rect Bounds(const DrawCmd& cmd, const Target& t) const;
    // Whether a command drawn clipped gives the same pixels inside the clip
    // as drawn whole (no picture, or a flat one).
    bool ClipsExactly(const DrawCmd& cmd, const Target& t) const;
    // Rasterises the frame's missing pictures side by side before it draws.
    void PreparePictures(const RenderList& list, const Target& t, bool worldHidden);
    void DrawQuad(const DrawCmd& cmd, const Target& t);
    void DrawText(const DrawCmd& cmd, const Target& t);
    void DrawGeometry(const DrawCmd& cmd, const Target& t);
    void Triangles(const Vec2* pos, const Color* colors, int count, const int* indices, int indexCount,
                   SDL_Texture* texture = nullptr, const Vec2* uv = nullptr);
    // A textured quad (bottom-left, bottom-right, top-right, top-left) as a
    // turned rectangle; `uv0`-`uv1` is the part of the picture it shows.
    void CopyQuad(SDL_Texture* texture, const Vec2* q, const Color& color, Vec2 uv0, Vec2 uv1);

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextCache texts_;
    // Textured triangles crash SDL 2.26's software renderer for some
    // magnified pictures, so there textured batches go quad by quad.
    bool software_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<PictureCache::Request> requests_;
    // The output as it stood before command `underFrom_` of the last whole
    // draw at `underBox_`; the next whole draw keeps it before `keepFrom_`.
    SDL_Texture* under_ = nullptr;
    size_t underFrom_ = 0;
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Box&) const = default;
    } underBox_;
    int underW_ = 0, underH_ = 0;
    long long keepFrom_ = -1;
    // The first command changed in the last frame drawn in part.
    int lastFirst_ = -1;
};

}  // namespace eng
