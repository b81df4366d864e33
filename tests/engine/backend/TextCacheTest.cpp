#include "engine/backend/TextCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {
// The pixels of a rendered text's fill texture, read back from a software renderer.
std::vector<Uint32> Pixels(SDL_Renderer* r, SDL_Texture* t, int w, int h) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_Rect dst{0, 0, w, h};
    SDL_RenderCopy(r, t, nullptr, &dst);
    std::vector<Uint32> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_RenderReadPixels(r, &dst, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
    return px;
}
}  // namespace

// A text scaled by a tween asks for a new size each frame: the fonts held
// open stay few, and a size opened again draws as it did the first time.
TEST(TextCacheTest, ATextAtManySizesKeepsFewFontsOpenAndDrawsTheSameAfterwards) {
    if (TextCache::FontFile().empty()) GTEST_SKIP() << "no CJK font installed";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        TextCache texts(renderer);
        TextCache::Request r;
        r.text = "伤害 12";
        r.px = 20;
        const TextCache::Rendered* first = texts.Get(r);
        ASSERT_NE(first, nullptr);
        auto before = Pixels(renderer, first->fill, first->w, first->h);
        for (int px = 21; px < 80; ++px) {
            r.px = px;
            r.outlinePx = px % 2 ? 2 : 0;
            ASSERT_NE(texts.Get(r), nullptr) << px;
            EXPECT_LE(texts.OpenFonts(), 8u);
        }
        // Drawn again from its font opened anew: the first text's key, wrapped so it is not the cached one.
        r.px = 20;
        r.outlinePx = 0;
        r.wrapWidth = 4000;
        const TextCache::Rendered* again = texts.Get(r);
        ASSERT_NE(again, nullptr);
        ASSERT_EQ(again->w, first->w);
        ASSERT_EQ(again->h, first->h);
        EXPECT_EQ(Pixels(renderer, again->fill, again->w, again->h), before);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
