// The pictures of items as the camp's tiles show them, drawn by the SVG
// rasteriser the window uses: every one centred on its canvas and filling it
// like the others, the equipment's own icons too.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = LIUYAN_ASSET_DIR;

struct PictureBox {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};

// Where a picture, drawn 128 x 128, is not (nearly) transparent.
bool DrawnBox(const fs::path& svg, PictureBox& box, std::string& why) {
    std::ifstream in(svg, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, 128, 128) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(raw);
    if (!s || s->w != 128 || s->h != 128) {
        why = s ? "drawn at " + std::to_string(s->w) + " x " + std::to_string(s->h) : IMG_GetError();
        SDL_FreeSurface(s);
        return false;
    }
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
            if ((p >> 24) <= 40) continue;
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
        }
    SDL_FreeSurface(s);
    return true;
}

// Centred across (the shadow below a figure makes it sit a little low, so
// only the width is held to the middle), inside the canvas's 112-pixel
// frame give or take an outline, and at least 80 pixels in its longer side.
void ExpectCentredAndFilling(const fs::path& svg) {
    SCOPED_TRACE(svg.filename().string());
    PictureBox b;
    std::string why;
    ASSERT_TRUE(DrawnBox(svg, b, why)) << why;
    ASSERT_GE(b.x1, 0) << "nothing drawn";
    EXPECT_NEAR((b.x0 + b.x1) / 2.0, 64, 6) << "x " << b.x0 << ".." << b.x1;
    EXPECT_GE(b.x0, 6);
    EXPECT_LE(b.x1, 122);
    EXPECT_GE(b.y0, 6);
    EXPECT_LE(b.y1, 122);
    EXPECT_GE(std::max(b.x1 - b.x0, b.y1 - b.y0), 80) << b.x1 - b.x0 << " x " << b.y1 - b.y0;
}

TEST(ItemPicturesTest, EveryItemPictureIsCentredAndFillsItsCanvas) {
    std::vector<fs::path> pictures;
    for (auto& f : fs::directory_iterator(kAssets / "Sprites/Items"))
        if (f.path().extension() == ".svg") pictures.push_back(f.path());
    std::sort(pictures.begin(), pictures.end());
    ASSERT_GT(pictures.size(), 20u);
    for (auto& p : pictures) ExpectCentredAndFilling(p);
}

// The blacksmith shows a piece by its icon: each piece names one, and it
// passes the same check (the picture drawn over the hero does not).
TEST(ItemPicturesTest, EveryPieceOfEquipmentHasACentredIcon) {
    int pieces = 0;
    for (const char* kind : {"Weapon", "Shield"})
        for (auto& f : fs::directory_iterator(kAssets / "Data/Equipment" / kind)) {
            if (f.path().extension() != ".json") continue;
            SCOPED_TRACE(f.path().filename().string());
            ++pieces;
            auto j = nlohmann::json::parse(std::ifstream(f.path()));
            const auto& c = j["components"][0];
            ASSERT_TRUE(c.contains("IconSprite"));
            ExpectCentredAndFilling(kAssets / (c["IconSprite"].get<std::string>() + ".svg"));
        }
    EXPECT_GE(pieces, 2);
}

}  // namespace
