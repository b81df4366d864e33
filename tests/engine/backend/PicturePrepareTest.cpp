/*
 * Checks that SVG pictures rasterised several in one frame come out pixel for pixel like those
 * brought in one frame at a time, and that a picture cache makes one raster for sizes that can
 * share it and reports a broken picture once. The first test sends the same render list through
 * two offscreen renderers and compares them; the second drives a cache directly on a software
 * renderer. Both write their pictures with Gem, so the files differ just in colour and size.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/OffscreenRenderer.h"
#include "engine/backend/PictureCache.h"
#include "engine/core/GameObject.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

namespace {
// Curves, strokes and a radial gradient: any change in how a picture is
// rasterised shows in its edges and shades.
std::string Gem(const std::string& colour, int px) {
    // The size goes into width and height alone; the view box stays 100 by 100, so the same shape
    // fills the picture at any size.
    auto n = std::to_string(px);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n + "\" height=\"" + n +
           "\" viewBox=\"0 0 100 100\">" +
           "<defs><radialGradient id=\"g\" cx=\"40%\" cy=\"35%\" r=\"60%\"><stop offset=\"0\" "
           "stop-color=\"#ffffff\"/>" +
           "<stop offset=\"1\" stop-color=\"" + colour + "\"/></radialGradient></defs>" +
           "<path d=\"M50 4 C80 20 96 40 92 62 C86 88 60 98 50 96 C28 92 8 80 8 56 C8 32 26 14 50 4 Z\" " +
           "fill=\"url(#g)\" stroke=\"#20123a\" stroke-width=\"5\"/></svg>";
}
}  // namespace

class PicturePrepareTest : public RenderFixture {};

TEST_F(PicturePrepareTest, PicturesRasterisedSideBySideDrawAsEachDrawnAlone) {
    const char* colours[] = {"#d02020", "#2060e0", "#20a040", "#e0c020", "#9040c0", "#30c0c0"};
    MakeCamera({0, 0, -10});
    // Colour, file size (90 to 175 pixels), place and scale (1 to 2.85) all change with the index,
    // so no two gems can pass for each other.
    for (int i = 0; i < 6; ++i) {
        auto path = "Sprites/Gem" + std::to_string(i);
        WriteAsset(path + ".svg", Gem(colours[i], 90 + 17 * i));
        auto* g = GameObject::Create("gem" + std::to_string(i));
        g->transform().SetPosition({-3.f + 1.3f * static_cast<float>(i), 2.f - 0.9f * static_cast<float>(i), 0});
        g->transform().SetLocalScale({1.f + 0.37f * static_cast<float>(i), 1.f + 0.37f * static_cast<float>(i), 1});
        g->AddComponent<SpriteRenderer>()->SetSprite(path);
    }
    Engine::Instance().Frame(1.0 / 60);
    RenderList list;
    FrameBuilder::Build(list);
    ASSERT_EQ(list.commands.size(), 6u);

    OffscreenRenderer together(216, 384), alone(216, 384);
    ASSERT_TRUE(together.Ok() && alone.Ok());
    together.Render(list);  // six new pictures in one frame
    // The last pass has n = 6 and draws the full list, so what is left in this renderer shows the
    // same six commands as the other one.
    for (size_t n = 1; n <= list.commands.size(); ++n) {
        RenderList part = list;  // each frame brings one new picture
        part.commands.resize(n);
        alone.Render(part);
    }
    // Differences are counted, not asserted pixel by pixel: a failure gives one number instead of
    // up to 216 * 384 = 82944 messages.
    int differ = 0;
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 216; ++x) {
            Color a = together.PixelAt(x, y), b = alone.PixelAt(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ++differ;
        }
    EXPECT_EQ(differ, 0);
}

TEST_F(PicturePrepareTest, EachPictureIsRasterisedOnceAndOneThatCannotBeIsNamed) {
    WriteAsset("Sprites/A.svg", Gem("#d02020", 100));
    WriteAsset("Sprites/B.svg", Gem("#2060e0", 100));
    WriteAsset("Sprites/Gone.svg", Gem("#20a040", 100));
    auto a = Sprite::Load("Sprites/A"), b = Sprite::Load("Sprites/B"), gone = Sprite::Load("Sprites/Gone");
    ASSERT_TRUE(a && b && gone);
    // The file changes after its size was read: the picture cannot be drawn.
    WriteAsset("Sprites/Gone.svg", "not a picture any more");

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed surface leaves the renderer null too, so the one assertion below covers both calls.
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    ASSERT_TRUE(renderer) << SDL_GetError();
    {
        // The block ends the cache before SDL_DestroyRenderer runs, so that whatever it made with
        // the renderer is released while the renderer still exists.
        PictureCache cache(renderer);
        Log::Clear();
        cache.Prepare({{a.get(), 100, 100}, {b.get(), 40, 40}, {gone.get(), 100, 100}, {a.get(), 95, 95}});
        EXPECT_EQ(cache.Count(), 2u) << "A once (both sizes share a raster), B once, Gone not at all";
        // The frame draws from what was prepared; the broken picture is named once and not retried.
        EXPECT_NE(cache.Get(*a, 100, 100), nullptr);
        EXPECT_NE(cache.Get(*b, 40, 40), nullptr);
        EXPECT_EQ(cache.Get(*gone, 100, 100), nullptr);
        EXPECT_EQ(cache.Get(*gone, 100, 100), nullptr);
        EXPECT_EQ(cache.Count(), 2u);
        auto errors = Log::LinesAt(LogLevel::Error);
        // Gone was asked for three times, once in Prepare and twice through Get. The assertion
        // must stop the test on an empty list, as errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Sprites/Gone"), std::string::npos) << errors[0];
        Log::Clear();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
