/*
 * Checks that best fit picks a font size for a one-line label in a box 200 wide. Each string goes
 * through the same Text component, whose ShownFontSize() is compared with direct measurements and
 * then with the size in the draw command built for it. The strings cover the three outcomes: full
 * size, shrunk, and stopped at the minimum.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIRect.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

class TextFitTest : public RenderFixture {};

TEST_F(TextFitTest, BestFitShrinksToTheBoxAndStopsAtItsMinimum) {
    // The width checks below mean nothing unless text can be measured, so the test stops here
    // otherwise.
    ASSERT_TRUE(TextMetrics::CanMeasure());
    Canvas* c = MakeCanvas();
    auto* obj = MakeRect("label", c->gameObject(), {0, 0}, {200, 70});
    auto* text = obj->AddComponent<Text>();
    text->fontSize = 48;
    text->wrap = false;
    text->bestFit = true;
    text->minFontSize = 20;
    struct Case {
        const char* text;
        bool atMost, atMinimum;
    };
    const Case cases[] = {{"一二", true, false},                                       // fits as it is
                          {"一二三四五六七八", false, false},                          // shrunk to fit
                          {"一二三四五六七八九十一二三四五六七八九十", false, true}};  // too long even at the minimum
    for (auto& k : cases) {
        SCOPED_TRACE(k.text);
        text->SetText(k.text);
        float px = text->ShownFontSize();
        EXPECT_EQ(px == 48, k.atMost);
        EXPECT_EQ(px == 20, k.atMinimum);
        if (!k.atMinimum) {
            // The half unit of slack allows for rounding in the measured width.
            EXPECT_LE(TextMetrics::Measure(k.text, px, 0).x, 200.5f);
        }
        if (!k.atMost && !k.atMinimum) {
            // One unit larger must already overflow, otherwise a fit that shrinks too far would
            // pass.
            EXPECT_GT(TextMetrics::Measure(k.text, px + 1, 0).x, 200.f) << "the largest size that fits";
        }
        // The draw command carries the fitted size.
        RenderList list;
        FrameBuilder::Build(list);
        // Without this flag the test would pass when no command for the text was built at all.
        bool seen = false;
        for (auto& cmd : list.commands)
            if (cmd.kind == DrawCmd::Kind::Text && cmd.source == text) {
                seen = true;
                EXPECT_FLOAT_EQ(cmd.fontSize, px);
            }
        EXPECT_TRUE(seen);
    }
    // Without best fit the size is the template's.
    text->bestFit = false;
    EXPECT_EQ(text->ShownFontSize(), 48);
}
