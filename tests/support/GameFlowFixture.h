#pragma once
#include <functional>
#include <string>

#include "engine/app/ScriptRunner.h"
#include "engine/core/World.h"
#include "game/common/Global.h"
#include "game/common/NoticeBoard.h"
#include "game/progress/UserData.h"
#include "game/services/ComplianceService.h"
#include "game/services/SignInService.h"
#include "game/state/GameManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoggedErrors.h"

// A clean engine plus a clean game state, for tests that play whole scenes
// through the automation script. An error logged that the test did not
// expect (errors_.Expect) fails it.
class GameFlowFixture : public EngineFixture {
protected:
    void TearDown() override {
        errors_.Check();
        ResetGlobals();
        EngineFixture::TearDown();
    }
    static void ResetGlobals() {
        Global::ResetToDefaults();
        GameManager::Reset();
        UserData::Reset();
        NoticeBoard::Reset();
        ComplianceService::Reset();
        SignInService::Reset();
    }
    void Run(const std::string& lines, const std::string& what = "scenario") {
        eng::ScriptRunner runner;
        ASSERT_TRUE(runner.RunText(lines, what)) << runner.Error();
    }
    bool RunUntilTrue(const std::function<bool()>& done, double seconds) {
        double end = eng::Time::time() + seconds;
        while (!done()) {
            if (eng::Time::time() > end) return false;
            eng::Engine::Instance().Frame(1.0 / 60.0);
        }
        return true;
    }
    static std::string SceneName() { return eng::World::ActiveScene()->name(); }
    LoggedErrors errors_;
};
