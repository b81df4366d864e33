/*
 * Renders a scene on the headless backend, saves it as a PNG and reads single pixels back to see
 * that a sprite and a Chinese title landed where they should; a second test checks how text is
 * broken into lines. EnvGuard takes the display variables away for the length of a test, so the
 * backend has to do without them. Pixels loads the saved file into one known format, which its
 * lookup depends on.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <optional>

#include "engine/backend/CreateBackend.h"
#include "engine/backend/TextCache.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

namespace {
// Restores an environment variable when the test ends.
class EnvGuard {
public:
    // The value is copied before unsetenv, because the pointer from getenv need not stay valid
    // once the environment changes.
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
        unsetenv(name);
    }
    ~EnvGuard() {
        if (old_) setenv(name_, old_->c_str(), 1);
    }

private:
    // Holds the caller's pointer without copying, so the name must outlive the guard; the string
    // literals used here do.
    const char* name_;
    // Empty means the variable was not set at all, which differs from being set to an empty
    // string; in that case the destructor sets nothing.
    std::optional<std::string> old_;
};
struct Pixels {
    SDL_Surface* s;
    // A file that cannot be loaded leaves s null, so callers check it before using At.
    explicit Pixels(const std::filesystem::path& f) : s(IMG_Load(f.string().c_str())) {
        if (s) {
            // At reads whole 32-bit values, so any other layout, such as 24-bit RGB, has to be
            // converted first. The conversion makes a new surface and the loaded one is freed
            // separately.
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            s = c;
        }
    }
    ~Pixels() { SDL_FreeSurface(s); }
    Color At(int x, int y) const {
        // The pitch is a row's length in bytes and may include padding, so the row step is pitch /
        // 4 values and not the width. Nothing checks x and y; they must lie inside the picture.
        Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
        return Color::FromBytes(r, g, b, a);
    }
};
}  // namespace

class ScreenshotTest : public RenderFixture {};

TEST_F(ScreenshotTest, HeadlessShotShowsTheSpriteAndTheChineseTextWithoutADisplay) {
    EnvGuard display("DISPLAY"), wayland("WAYLAND_DISPLAY");
    auto backend = CreateBackend(true);
    ASSERT_TRUE(backend && backend->IsHeadless());
    // Half size keeps the test quick: one output pixel is two screen units.
    Engine::Instance().SetBackend(std::make_unique<HeadlessBackend>(540, 960));

    WriteSquare("Sprites/Red", 100, "#ff0000");
    Camera* cam = MakeCamera({0, 0, -10});
    cam->backgroundColor = Color::FromBytes(0, 0, 64);
    auto* box = GameObject::Create("box");
    // A world unit is 100 screen units from the screen's centre (540, 960): 540 - 200 = 340 and
    // 960 + 400 = 1360.
    box->transform().SetPosition({-2, 4, 0});  // screen (340, 1360)
    box->AddComponent<SpriteRenderer>()->SetSprite("Sprites/Red");

    Canvas* c = MakeCanvas();
    auto* title = MakeRect("title", c->gameObject(), {0, -400}, {800, 200});  // screen y 460..660
    auto* t = title->AddComponent<Text>();
    t->text = "琉岩秘窟";
    t->fontSize = 150;
    t->color = Color::FromBytes(255, 255, 0);
    Engine::Instance().Frame(1.0 / 60);

    auto file = tmp_ / "shots" / "frame.png";
    std::string err;
    ASSERT_TRUE(Engine::Instance().GetBackend()->SaveScreenshot(file, &err)) << err;
    Pixels png(file);
    ASSERT_TRUE(png.s) << IMG_GetError();
    ASSERT_EQ(png.s->w, 540);
    ASSERT_EQ(png.s->h, 960);
    auto bg = Color::FromBytes(0, 0, 64);
    auto isBg = [&](Color p) {
        return std::abs(p.r - bg.r) < 0.02f && std::abs(p.g - bg.g) < 0.02f && std::abs(p.b - bg.b) < 0.02f;
    };

    // The sprite: screen (290..390, 1310..1410) -> output (145..195, 255..305).
    Color mid = png.At(170, 280);
    // Screen y counts upwards and output y downwards, so the sprite's centre is at (340 / 2, (1920
    // - 1360) / 2) = (170, 280). The two background checks below lie five pixels outside its left
    // and right edges.
    EXPECT_GT(mid.r, 0.9f);
    EXPECT_LT(mid.g, 0.1f);
    EXPECT_TRUE(isBg(png.At(140, 280)));
    EXPECT_TRUE(isBg(png.At(200, 280)));

    // The text: a yellow-ish share of its box, nothing outside it.
    int inked = 0, total = 0;
    // The title's box in output pixels: x (540 - 400) / 2 = 70 to 470, y (1920 - 660) / 2 = 630 to
    // 730.
    for (int y = 630; y < 730; y += 2)
        for (int x = 70; x < 470; x += 2) {
            ++total;
            Color p = png.At(x, y);
            if (p.r > 0.5f && p.g > 0.5f && p.b < 0.3f) ++inked;
        }
    // The loops take 50 * 200 = 10000 samples, so more than 500 must be yellow; thin strokes and
    // soft edges leave most of a text box unpainted.
    EXPECT_GT(inked, total / 20) << inked << " of " << total;
    // Row 600 is 30 pixels above the title's box and well below the sprite, so anything but
    // background there has spilled out.
    for (int x = 0; x < 540; x += 10) EXPECT_TRUE(isBg(png.At(x, 600))) << x;
}

TEST_F(ScreenshotTest, LongChineseTextWrapsBetweenCharactersAndLatinAtSpaces) {
    if (TextCache::FontFile().empty()) GTEST_SKIP() << "no CJK font installed";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
        TextCache cache(r);
        auto oneChar = cache.WrapLines("琉", 40, 0);
        ASSERT_EQ(oneChar.size(), 1u);
        auto lines = cache.WrapLines("是否重新开始本局游戏?", 40, 130);  // about three characters a line
        ASSERT_GE(lines.size(), 3u);
        std::string joined;
        for (auto& l : lines) {
            EXPECT_FALSE(l.empty());
            // The size is in bytes and a Chinese character takes three in UTF-8, so this allows at
            // most four characters a line.
            EXPECT_LE(l.size(), 4u * 3u);
            joined += l;
        }
        // Joined again the lines give the input back: no character was lost, doubled or cut in the
        // middle of its bytes.
        EXPECT_EQ(joined, "是否重新开始本局游戏?");
        auto latin = cache.WrapLines("link chain puzzle", 40, 200);
        for (auto& l : latin) EXPECT_TRUE(l == "link" || l == "chain" || l == "puzzle" || l == "link chain") << l;
        // A line break in the text still splits it at width 0, the width that left the single
        // character above on one line.
        EXPECT_EQ(cache.WrapLines("上\n下", 40, 0), (std::vector<std::string>{"上", "下"}));
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
