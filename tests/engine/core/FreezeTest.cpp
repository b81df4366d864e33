/*
 * Checks that freezing stops the coroutine waits and tweens of a scene's objects, leaves a kept
 * object running, and lets the stopped ones go on with the time they had left. Ticker records when
 * each of its waits ends, and the tests compare these marks with the times worked out by hand.
 * Game time itself runs on during a freeze, so the marks move later by its length.
 */
#include "engine/core/Freeze.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
struct Ticker : Component {
    std::vector<double> marks;
    // The waits follow one another, each beginning when the last has ended, so a delay in one
    // shifts all that come after it.
    Routine Every(float seconds, int n) {
        for (int i = 0; i < n; ++i) {
            co_await Wait(seconds);
            marks.push_back(Time::time());
        }
    }
};
}  // namespace

class FreezeTest : public EngineFixture {
protected:
    // Small steps of 0.02 s, so that waits end close to their due time and not at the end of one
    // long frame.
    void Frames(double seconds) { Engine::Instance().Advance(seconds, 0.02); }
};

// A board object's timers and tweens stop while the scene is frozen and go on
// where they were; the dialog kept out of the freeze and other scenes' objects run.
TEST_F(FreezeTest, FrozenRoutinesAndTweensStandStillAndResumeWhereTheyWere) {
    auto* anchor = GameObject::Create("battle");
    auto* board = GameObject::Create("board");
    auto* dialog = GameObject::Create("dialog");
    auto* ticker = board->AddComponent<Ticker>();
    auto* dialogTicker = dialog->AddComponent<Ticker>();
    ticker->StartRoutine(ticker->Every(0.5f, 3));
    dialogTicker->StartRoutine(dialogTicker->Every(0.5f, 3));
    Tween::MoveX(board, 10, 1.0f);

    Frames(0.3);
    Freeze::Begin(anchor);
    Freeze::Keep(dialog);
    EXPECT_TRUE(Freeze::Frozen(board));
    EXPECT_FALSE(Freeze::Frozen(dialog));
    float x = board->transform().position().x;
    // Longer than anything still had to run: 1.2 s of waits and 0.7 s of tween. Whatever failed to
    // freeze would finish in this time and show.
    Frames(2.0);
    EXPECT_TRUE(ticker->marks.empty()) << "no timer ends while frozen";
    EXPECT_FLOAT_EQ(board->transform().position().x, x) << "no tween moves while frozen";
    EXPECT_EQ(dialogTicker->marks.size(), 3u) << "the kept dialog runs on";

    Freeze::End();
    Frames(1.0);
    // 0.3 s had passed before the freeze: 0.2 s were left of the first wait.
    ASSERT_EQ(ticker->marks.size(), 2u);
    // The freeze lasted from 0.3 to 2.3 s, so the first wait ends at 2.3 + 0.2 = 2.5 and the
    // second at 3.0. The third is due at 3.5, after the last frame at 3.3, hence two marks.
    EXPECT_NEAR(ticker->marks[0], 2.5, 1e-6);
    EXPECT_NEAR(ticker->marks[1], 3.0, 1e-6);
    EXPECT_NEAR(board->transform().position().x, 10, 1e-4) << "0.7 s of the tween were left and have run";
}

TEST_F(FreezeTest, TheFreezeEndsWithItsAnchor) {
    auto* anchor = GameObject::Create("battle");
    auto* ticker = GameObject::Create("board")->AddComponent<Ticker>();
    ticker->StartRoutine(ticker->Every(0.5f, 2));
    Freeze::Begin(anchor);
    Frames(1.0);
    EXPECT_TRUE(ticker->marks.empty());
    // End is not called in this test; the anchor's destruction alone has to lift the freeze.
    Component::Destroy(anchor);
    // No time had passed before the freeze, so both waits are still whole and need 1.0 of these
    // 1.5 s.
    Frames(1.5);
    EXPECT_FALSE(Freeze::Active());
    EXPECT_EQ(ticker->marks.size(), 2u) << "a scene change never leaves anything frozen";
}
