#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/ScriptRunner.h"
#include "engine/assets/Resources.h"
#include "engine/backend/OffscreenRenderer.h"
#include "engine/input/Input.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderList.h"
#include "game/presentation/SettingsDialogScript.h"
#include "tests/support/GameSceneFixture.h"

using namespace eng;

namespace {
constexpr int kW = 270, kH = 480;

// The first pixel where two pictures differ by more than `levels` of 255 in
// a channel, or "" when none does. A picture copied with scaling and clipped
// to the changed part may round a level differently from the same copy drawn
// whole; a part missed or drawn wrong is far off.
std::string FirstDifference(const OffscreenRenderer& a, const OffscreenRenderer& b, float levels) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            float d = std::max({std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b)});
            if (d > levels / 255) return std::to_string(x) + "," + std::to_string(y) + " by " + std::to_string(d * 255);
        }
    return "";
}
}  // namespace

class PartialRedrawTest : public GameSceneFixture {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Frame(1.0 / 60);
    }
    // Each of `steps` frames, `every` frames apart, drawn over the one
    // before comes out as the frame drawn whole.
    void ExpectChangesDrawnAsWhole(int steps, int every, bool somePartial) {
        OffscreenRenderer drawn(kW, kH), whole(kW, kH);
        ASSERT_TRUE(drawn.Ok() && whole.Ok());
        RenderList before, now;
        FrameBuilder::Build(before);
        drawn.Render(before);
        int partial = 0;
        for (int i = 0; i < steps; ++i) {
            Frames(every);
            FrameBuilder::Build(now);
            if (SameDrawing(now, before)) continue;
            partial += drawn.RenderChanges(now, before);
            whole.Render(now);
            ASSERT_EQ(FirstDifference(drawn, whole, 1.5f), "") << "frame " << i;
            std::swap(before, now);
        }
        if (somePartial) {
            EXPECT_GT(partial, 0) << "no frame was drawn in part";
        }
    }
};

TEST_F(PartialRedrawTest, AnIdleBattleRunningAndPausedDrawsItsChangesAsAWholeFrameWould) {
    GameManager::Instance().CurrentBattleStage = "1-3";
    World::LoadScene("Battle");
    Frames(240);
    {
        SCOPED_TRACE("running");
        ExpectChangesDrawnAsWhole(20, 3, true);
    }
    // Paused by the window losing the focus: the dialog over the board, which
    // stands still under it.
    Input::FocusLost();
    Frames(60);
    ExpectChangesDrawnAsWhole(20, 3, false);
}

TEST_F(PartialRedrawTest, ADragAcrossTheBoardDrawsItsChainAsAWholeFrameWould) {
    GameManager::Instance().CurrentBattleStage = "1-3";
    World::LoadScene("Battle");
    Frames(240);
    // A finger moving over the board: the chain's line and marks change.
    Input::PointerDown(0, {540, 700});
    for (int i = 0; i < 10; ++i) {
        Frames(2);
        Input::PointerMove(0, {540.f + 20.f * static_cast<float>(i), 700.f + 25.f * static_cast<float>(i)});
    }
    ExpectChangesDrawnAsWhole(10, 2, true);
    Input::PointerUp(0, {700, 950});
}

// A dialog over the map with the gate's arrow bobbing under its mask (a
// flat picture, cut at the changed part) and near its panel (taken whole).
// The settings dialog opened by its button holds the map still; one made
// and shown here directly does not.
TEST_F(PartialRedrawTest, ADialogOverAMovingPartDrawsItAsAWholeFrameWould) {
    World::LoadScene("Stage");
    Frames(60);
    {
        SCOPED_TRACE("map");
        ExpectChangesDrawnAsWhole(20, 3, true);
    }
    auto* canvas = ScriptRunner::FindObject("Canvas");
    auto tpl = Resources::LoadTemplate(SettingsDialogScript::TemplatePath);
    ASSERT_TRUE(canvas && tpl);
    auto* dialog = Component::Instantiate<SettingsDialogScript>(*tpl, canvas);
    ASSERT_NE(dialog, nullptr);
    dialog->Init(nullptr);
    Frames(30);
    ExpectChangesDrawnAsWhole(20, 3, true);
}
