#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backend/PictureCache.h"

using namespace eng;

TEST(PictureCacheTest, VectorPicturesRasteriseAtLeastAsLargeAsDrawnInFewSteps) {
    struct Case {
        float nw, nh, w, h;
    };
    const Case cases[] = {
        {128, 128, 128, 128}, {128, 128, 60, 60},     {400, 140, 800, 70},
        {400, 140, 200, 280}, {1080, 1920, 540, 960}, {128, 128, 131, 131},
    };
    for (auto& c : cases) {
        int r = PictureCache::RasterWidth(c.nw, c.nh, c.w, c.h);
        float scale = r / c.nw;
        // Covers the larger demand of the two sides, at most a step (2^(1/4)) above it.
        float need = std::max(c.w / c.nw, c.h / c.nh);
        EXPECT_GE(scale, need * 0.995f) << c.w << "x" << c.h;
        EXPECT_LE(scale, need * 1.19f + 1.f / c.nw) << c.w << "x" << c.h;
    }
    // Sizes during a small scale tween share a raster.
    EXPECT_EQ(PictureCache::RasterWidth(128, 128, 130, 130), PictureCache::RasterWidth(128, 128, 140, 140));
    // Huge draws are capped.
    EXPECT_LE(PictureCache::RasterWidth(100, 50, 100000, 100), 4096);
}
