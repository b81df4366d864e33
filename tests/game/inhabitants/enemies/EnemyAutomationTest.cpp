/*
 * Covers what scripted battle runs rely on: the state dump of the board and the until-step
 * command. The battle commands are registered on top of the enemy fixture, small boards are built
 * from text rows, and the results are read from the dump's JSON or from the script runner's return
 * value and error text.
 */
#include "engine/app/ScriptRunner.h"
#include "game/automation/BattleCommands.h"
#include "tests/game/inhabitants/enemies/EnemyKit.h"

namespace {

class EnemyAutomationTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        RegisterBattleCommands();
    }
    // Takes a fresh dump on each call and returns null JSON when no entry has that cell, which is
    // why callers test is_object first.
    nlohmann::json Entry(int x, int y) {
        auto dump = eng::ScriptRunner::Dump();
        for (auto& e : dump["battle"]["board"])
            if (e["x"] == x && e["y"] == y) return e;
        return nullptr;
    }
};

TEST_F(EnemyAutomationTest, TheDumpListsEachMonstersState) {
    // The letter's place in the row is its column, so w stands at (2, 0) and B at (1, 0).
    BuildWith({"PBw"}, {{'w', "WhiteSlime"}});
    EnemyBase* slime = Monster(2, 0);
    slime->LockFrom = "someone";
    auto e = Entry(2, 0);
    ASSERT_TRUE(e.is_object());
    EXPECT_EQ(e["hp"], slime->HP());
    EXPECT_EQ(e["LockFrom"], "someone");
    EXPECT_EQ(e["woundType"], "None");
    EXPECT_EQ(e["weakness"], "Down");
    EXPECT_EQ(e["dead"], false);
    EXPECT_FALSE(Entry(1, 0).contains("hp")) << "gems have no monster state";
}

TEST_F(EnemyAutomationTest, UntilStepWaitsForTheNamedStep) {
    Build({"PB"});
    bm->CurrentStep = BattleManager::Step::ObjRunning;
    eng::ScriptRunner runner;
    // Nothing moves the battle on from ObjRunning here, so the command uses up its 0.5 s and
    // fails.
    EXPECT_FALSE(runner.RunText("until-step PlayerLink 0.5\n"));
    EXPECT_NE(runner.Error().find("not reached"), std::string::npos) << runner.Error();
    EXPECT_GE(eng::Time::time(), 0.5);
    EXPECT_FALSE(runner.RunText("until-step Nowhere 1\n"));
    EXPECT_NE(runner.Error().find("expected: until-step NAME SECONDS"), std::string::npos) << runner.Error();
    // Refused before the first line runs: no wait without end.
    EXPECT_FALSE(runner.CheckText("until-step Result 1e9\n"));
    EXPECT_NE(runner.Error().find("0 to 600"), std::string::npos) << runner.Error();
    // A limit of zero still succeeds, because the battle is already at the named step.
    EXPECT_TRUE(runner.RunText("until-step ObjRunning 0\n")) << runner.Error();
    // The board reports its sub-step a little later; the command waits for it.
    bm->StepSubList = {"BattleGemManager"};
    // The lambda captures nothing and gets the board as a parameter: a coroutine copies its
    // parameters into its own frame, while captures would be gone with the temporary lambda at the
    // first wait. The report comes after 0.3 s, inside the 2 s limit.
    board->StartRoutine([](BattleGemManager* b) -> eng::Routine {
        co_await eng::Wait(0.3f);
        b->FinishRunning("");
    }(board));
    EXPECT_TRUE(runner.RunText("until-step PlayerLink 2\n")) << runner.Error();
    EXPECT_EQ(bm->CurrentStep, BattleManager::Step::PlayerLink);
}

}  // namespace
