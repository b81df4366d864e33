#pragma once
// What the page's script (engine/backend/web/liuyan_web.js) gives the
// browser backend. Textures are the script's numbers, above 0.
#include <cstdint>

extern "C" {
// Draws triangles (8 floats a vertex: x, y in output pixels from the top-left,
// r, g, b, a, u, v) in batches of 7 numbers (texture or 0, first index, index
// count, clip x, y, w, h) on the canvas, or with `offscreen` on the
// screenshot target. `place` is the output's width and height and the
// picture's x, y, width and height in it: the output is cleared to black and
// the picture to `background` (r, g, b) first.
void liuyan_web_draw(int offscreen, const int* place, const float* background, const float* vertices, int vertexCount,
                     const uint32_t* indices, int indexCount, const int32_t* batches, int batchCount);
// The SVG picture at `file` (in the page's file system) rasterised at
// `width` x `height`; 0 when it cannot be read, -1 while the page is still
// decoding it (it is decoded next).
int liuyan_web_picture(const char* file, int width, int height);
// A text in white in the game's font; `out` gets the fill texture, the
// outline texture (0 without), the fill's width and height and the outline's
// extra pixels on each side. The fill texture is 0 when nothing is drawn.
void liuyan_web_text(const char* text, int px, int outlinePx, int wrapWidth, float lineSpacing, int alignX, int* out);
// Width and height in pixels of the block a text makes (as liuyan_web_text draws it).
void liuyan_web_measure(const char* text, int px, int wrapWidth, float lineSpacing, int* out);
void liuyan_web_free_texture(int texture);
// The canvas's size in device pixels, as of now.
void liuyan_web_canvas_size(int* out);
// Saves the screenshot target as a PNG under `file` in the page's shots.
int liuyan_web_save_shot(const char* file);
// Seconds on the browser's clock.
double liuyan_web_now();
void liuyan_web_set_fullscreen(int on);
int liuyan_web_fullscreen();
// Whether the page may draw (not hidden).
int liuyan_web_visible();
// Whether another tab holds the saves (set by the page before the game starts).
int liuyan_web_refused();
// Tells the page that a frame was shown.
void liuyan_web_frame_shown();
}
