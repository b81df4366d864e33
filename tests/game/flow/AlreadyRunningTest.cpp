#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "game/flow/AlreadyRunningScript.h"
#include "tests/support/GameFlowFixture.h"

namespace {

class AlreadyRunningTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        game::RegisterGame();
    }
    // Shows the notice with `poke` run every frame; the seconds it stayed.
    double ShowWith(std::function<void(double)> poke) {
        auto& engine = eng::Engine::Instance();
        engine.Reset();  // a closed notice leaves the engine quitting
        game::RegisterGame();
        const double start = eng::Time::time();
        int hook = engine.AddFrameHook([&] { poke(eng::Time::time() - start); });
        game::ShowAlreadyRunning();
        engine.RemoveFrameHook(hook);
        return eng::Time::time() - start;
    }
};

TEST_F(AlreadyRunningTest, TheNoticeClosesByItselfOrOnItsButtonOrAKey) {
    // Untouched: it says so, stays a few seconds and closes.
    double stayed = ShowWith([](double) {});
    EXPECT_EQ(SceneName(), "AlreadyRunning");
    auto* message = eng::ScriptRunner::FindObject("Canvas/panel/message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<eng::Text>()->text, game::AlreadyRunningText());
    EXPECT_NEAR(stayed, AlreadyRunningScript::ShowSeconds, 0.1);

    // Its button closes it at once.
    stayed = ShowWith([](double t) {
        if (t < 1) return;
        if (auto* b = eng::ScriptRunner::FindObject("Canvas/panel/close")) b->GetComponent<eng::Button>()->Click();
    });
    EXPECT_NEAR(stayed, 1, 0.1);
    EXPECT_EQ(eng::ScriptRunner::FindObject("Canvas/panel/close/label")->GetComponent<eng::Text>()->text, "确认");

    // So does a key, once the start's own presses are past.
    stayed = ShowWith([](double t) {
        if (t > 0.1 && t < 0.15) eng::Input::KeyPress(eng::Key::Return);
        if (t > 2 && t < 2.05) eng::Input::KeyPress(eng::Key::Escape);
    });
    EXPECT_NEAR(stayed, 2, 0.1);
}

}  // namespace
