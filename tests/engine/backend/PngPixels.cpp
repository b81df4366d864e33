/*
 * Loads an image through SDL_image and repacks it as RGB rows without gaps, which At then indexes.
 * On failure the result carries SDL's message and no pixels.
 */
#include "tests/engine/backend/PngPixels.h"

#include <SDL.h>
#include <SDL_image.h>

PngPixels PngPixels::Load(const std::filesystem::path& file) {
    PngPixels out;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        out.error = IMG_GetError();
        return out;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        out.error = SDL_GetError();
        return out;
    }
    out.width = s->w;
    out.height = s->h;
    out.rgb_.resize(static_cast<size_t>(s->w) * s->h * 3);
    SDL_LockSurface(s);
    // Rows are copied one at a time because the surface's pitch may include padding beyond width *
    // 3 bytes.
    for (int y = 0; y < s->h; ++y)
        SDL_memcpy(out.rgb_.data() + static_cast<size_t>(y) * s->w * 3, static_cast<Uint8*>(s->pixels) + y * s->pitch,
                   static_cast<size_t>(s->w) * 3);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return out;
}

PngPixels::Rgb PngPixels::At(int x, int y) const {
    // Needs a loaded picture and a point inside it; the index is not checked.
    const std::uint8_t* p = rgb_.data() + (static_cast<size_t>(y) * width + x) * 3;
    return {p[0], p[1], p[2]};
}
