/*
 * Checks that Letterbox centres a 9:16 picture in outputs of several shapes and maps points
 * between output pixels and the 1080 x 1920 screen, whose y axis points up while the output's
 * points down.
 */
#include <gtest/gtest.h>

#include "engine/backend/Letterbox.h"

using namespace eng;

TEST(LetterboxTest, PictureIsCentredNineBySixteenAndPointsMapToTheReferenceScreen) {
    struct Case {
        const char* name;
        int w, h;
        int x, y, pw, ph;
    };
    // In the landscape case the width is 2160 * 9 / 16 = 1215, which leaves 2625 columns; half of
    // that, rounded down, is the 1312 on the left.
    const Case cases[] = {
        {"exact", 540, 960, 0, 0, 540, 960},
        {"wider", 1000, 960, 230, 0, 540, 960},
        {"taller", 540, 1200, 0, 120, 540, 960},
        {"landscape high-DPI", 3840, 2160, 1312, 0, 1215, 2160},
    };
    for (auto& c : cases) {
        Letterbox b(c.w, c.h);
        EXPECT_EQ(b.x(), c.x) << c.name;
        EXPECT_EQ(b.y(), c.y) << c.name;
        EXPECT_EQ(b.width(), c.pw) << c.name;
        EXPECT_EQ(b.height(), c.ph) << c.name;
        auto near = [&](Vec2 a, Vec2 e) {
            EXPECT_NEAR(a.x, e.x, 1e-3) << c.name;
            EXPECT_NEAR(a.y, e.y, 1e-3) << c.name;
        };
        float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
        float w = static_cast<float>(c.pw), h = static_cast<float>(c.ph);
        // Top-left of the picture is the screen's top-left; its middle the screen's middle.
        near(b.ToScreen({x, y}), {0, 1920});
        near(b.ToScreen({x + w, y + h}), {1080, 0});
        near(b.ToScreen({x + w / 2, y + h / 2}), {540, 960});
        // Different offsets in x and y make swapped axes show up in the round trip.
        near(b.ToOutput(b.ToScreen({x + 17, y + 33})), {x + 17, y + 33});
        EXPECT_TRUE(b.Contains({x + 1, y + 1})) << c.name;
        // The bars (or the space beyond the edge) are not part of it.
        EXPECT_FALSE(b.Contains({x - 1, y + h / 2})) << c.name;
        // The bottom edge is exclusive: y + h is already outside.
        EXPECT_FALSE(b.Contains({x + w / 2, y + h})) << c.name;
    }
}
