/*
 * Drives three stage scripts by hand, with no battle running: a test creates a stage by its key,
 * then feeds it gems, rounds, births and kills and asks it for monsters. CheckEnemy takes the free
 * cells and the living monsters, and its answer lists what to place next. State builds up inside
 * the stage, so the order of calls matters: rounds or gems make the boss due, CheckEnemy then
 * hands it out, and only its death lets CheckStageFinish report a win. The keys starting with 9
 * are written by the tests themselves, so their numbers are known here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/inhabitants/enemies/EnemyBase.h"
#include "game/presentation/BossHpBarManager.h"
#include "game/presentation/CountBarManager.h"
#include "game/stages/scripts/Stage_1_10_Script.h"
#include "game/stages/scripts/Stage_1_20Script.h"
#include "game/stages/scripts/Stage_1_21_Script.h"
#include "tests/game/stages/StageFixture.h"

namespace {

// Must match the folder spelled out in the stage JSON below, because the paths CheckEnemy answers
// with are compared against this prefix plus the monster's name.
const std::string kEnemies = "Prefabs/Battle/Enemies/";

// The bars the script drives, as the presentation draws them.
CountBarManager* CountBar(Stage_1_20Script* stage) { return dynamic_cast<CountBarManager*>(stage->CDBar.Get()); }
// The cast gives null when the bar is of another type, so a test that may meet that case checks
// the result before using it.
BossHpBarManager* BossBar(Stage_1_20Script* stage) { return dynamic_cast<BossHpBarManager*>(stage->bossHpBar.Get()); }

class StageScriptsTest : public StageFixture {
protected:
    // A live monster from its template, as the board would hand it to the stage.
    EnemyBase* Monster(const std::string& kind) {
        // EXPECT rather than ASSERT, since ASSERT needs a function returning void; a template that
        // fails to load is reported and the caller gets null.
        auto tpl = eng::Resources::LoadTemplate(kEnemies + kind);
        EXPECT_TRUE(tpl) << eng::Resources::LastError();
        return tpl ? eng::Component::Instantiate<EnemyBase>(*tpl) : nullptr;
    }
    // RunUntil takes a point in time, not a length, hence the current time is added.
    void RunFor(double seconds) { RunUntil(eng::Time::time() + seconds); }
};

TEST_F(StageScriptsTest, Stage_1_10_CallsItsBossOnceTheGoalIsPassedAndWinsOnlyByItsDeath) {
    // The normal wave waits for a kill, which this stage never counts.
    WriteStage("area9", "9-10", "Stage_1_10_Script", Gems() + R"(, "powersMax": [20], "EnemySameTime": 3,
        "elite": "Prefabs/Battle/Enemies/BigSquareSlime",
        "enemies": [{"bornCondition": "AfterAllKill", "bornConditionNum": 0, "overCondition": "AfterRound",
                     "overConditionNum": 99, "EnemyGroup": [{"enemy": "Prefabs/Battle/Enemies/NormalSlime",
                                                             "rate": [0, 99]}]}])");
    auto* stage = Create<Stage_1_10_Script>("9-10");
    ASSERT_NE(stage, nullptr);
    // Two short of the maximum of 20. The first gem of 2 fills the bar exactly and calls nothing;
    // the second arrives at a full bar, leaves it at 20 and sets bossStage. That is why the flag
    // is expected from i = 1 on.
    stage->Powers[0] = 18;
    const int expected[] = {20, 20, 20, 20};
    for (int i = 0; i < 4; ++i) {
        stage->AddPower({}, 2, CollectPowerColor::Blue, {});
        EXPECT_EQ(stage->Powers[0], expected[i]) << "gem " << i;
        EXPECT_EQ(stage->bossStage, i >= 1) << "gem " << i;
    }
    bool win = true;
    EXPECT_FALSE(stage->CheckStageFinish(5, win)) << "the goal alone does not win";

    // With no cell free the request is refused without using up the boss: bossBorn stays false, so
    // the next call can still deliver it.
    EXPECT_TRUE(stage->CheckEnemy(0, 0).empty()) << "no free cell, no boss yet";
    EXPECT_FALSE(stage->bossBorn);
    // The boss ignores the cap on living monsters.
    auto boss = stage->CheckEnemy(4, 5);
    ASSERT_EQ(boss.size(), 1u);
    EXPECT_EQ(boss[0].path, kEnemies + "BigSquareSlime");
    EXPECT_EQ(stage->bossName, "BigSquareSlime");
    EXPECT_TRUE(stage->CheckEnemy(4, 0).empty()) << "one boss only; the kill wave never starts";

    // Ordinary kills leave EnemyKill at 0, so the AfterAllKill wave finds nothing to start on and
    // the stage goes on.
    stage->AddEnemykill(Monster("NormalSlime"));
    stage->AddEnemykill(Monster("NormalSlime"));
    EXPECT_EQ(stage->EnemyKill, 0);
    EXPECT_TRUE(stage->CheckEnemy(4, 0).empty());
    EXPECT_FALSE(stage->CheckStageFinish(5, win));

    // This slime was made here and never registered with the stage as its boss, so the death is
    // not matched by instance.
    stage->AddEnemykill(Monster("BigSquareSlime"));
    EXPECT_TRUE(stage->CheckStageFinish(5, win));
    EXPECT_TRUE(win);
    // The hit points outrank the boss: 0 ends the stage at once and turns win from true to false.
    EXPECT_TRUE(stage->CheckStageFinish(0, win));
    EXPECT_FALSE(win) << "no hit points left loses even with the boss dead";
}

TEST_F(StageScriptsTest, Stage_1_20_CountsDownThenSwapsTheCountBarForTheBossBar) {
    struct Case {
        int cdMax;
        // One reading more than cdMax. The first round does not lower the number: with 3 the bar
        // shows 3 at load, then 3, 2 and 1, and the boss is due once 1 has been shown in a round.
        std::vector<std::string> readings;  // at load, then in each round
    } cases[] = {{1, {"1", "1"}}, {3, {"3", "3", "2", "1"}}};
    for (auto& c : cases) {
        WriteStage("area9", "9-20", "Stage_1_20Script",
                   Gems() + R"(, "powersMax": [1], "CDMax": )" + std::to_string(c.cdMax) + R"(,
            "bossPrefab": "Prefabs/Battle/Enemies/BigSquareSlime", "cdBarPrefab": "Prefabs/Battle/PowerBar/CountBar",
            "bossHpBarPrefab": "Prefabs/Battle/PowerBar/BossHpBar", "bossIcon": "Sprites/UI/BossIcon")");
        auto* stage = Create<Stage_1_20Script>("9-20");
        ASSERT_NE(stage, nullptr);
        // The stage ignores powersMax: the JSON asks for one bar of 1, but no power is kept.
        EXPECT_TRUE(stage->Powers.empty());
        auto* canvas = eng::GameObject::Create("Canvas");
        stage->LoadProgress(canvas, {5, 650, 3});
        ASSERT_TRUE(stage->CDBar);
        // Only x and y are taken from the given position; the z of 3 becomes 0.
        EXPECT_EQ(stage->CDBar->transform().localPosition(), eng::Vec3(5, 650, 0));
        EXPECT_EQ(CountBar(stage)->NumTxt->text, c.readings[0]);
        // Starts at 1 because reading 0 was checked at load. Asking for a monster before each
        // round proves that the countdown holds back even with five free cells.
        for (size_t round = 1; round < c.readings.size(); ++round) {
            EXPECT_TRUE(stage->CheckEnemy(5, 0).empty()) << "cd " << c.cdMax << " round " << round;
            stage->AddRound();
            EXPECT_EQ(CountBar(stage)->NumTxt->text, c.readings[round]) << "cd " << c.cdMax << " round " << round;
        }
        EXPECT_EQ(stage->step, 1) << "boss due";
        // A full board leaves the boss due: the step must not move on here, or the next call would
        // have nothing to give.
        EXPECT_TRUE(stage->CheckEnemy(0, 0).empty());
        auto boss = stage->CheckEnemy(2, 0);
        ASSERT_EQ(boss.size(), 1u);
        EXPECT_EQ(boss[0].path, kEnemies + "BigSquareSlime");
        EXPECT_EQ(stage->step, 2);
        EXPECT_TRUE(stage->CheckEnemy(5, 0).empty()) << "no other monster ever";
        // A round after the boss was handed out no longer touches the number, which stays at the
        // last reading.
        stage->AddRound();
        EXPECT_EQ(CountBar(stage)->NumTxt->text, c.readings.back()) << "the count stops";

        ASSERT_TRUE(stage->bossHpBar);
        // The boss bar hangs under the same canvas that LoadProgress was given.
        EXPECT_EQ(stage->bossHpBar->gameObject()->parent(), canvas);
        EXPECT_EQ(BossBar(stage)->icon->sprite, stage->bossIcon);
        // Enough time for both bars to finish: the count bar ends folded flat and the boss bar at
        // full height.
        RunFor(0.7);
        EXPECT_FLOAT_EQ(stage->CDBar->transform().localScale().y, 0);
        EXPECT_FLOAT_EQ(stage->bossHpBar->transform().localScale().y, 1);
    }
}

TEST_F(StageScriptsTest, Stage_1_20_ShowsTheBossHitPointsAndWinsByItsDeath) {
    auto* stage = Create<Stage_1_20Script>("1-20");
    ASSERT_NE(stage, nullptr);
    auto* canvas = eng::GameObject::Create("Canvas");
    stage->LoadProgress(canvas, {0, 650, 0});
    // Loops to the stage's own CDMax, so the boss is due whatever countdown 1-20 sets.
    for (int i = 0; i < stage->CDMax; ++i) stage->AddRound();
    ASSERT_EQ(stage->CheckEnemy(3, 0).size(), 1u);

    EnemyBase* other = Monster("NormalSlime");
    // Unlike the boss's 12, so a stage that took its maximum from the first monster born would
    // fail the check on bossHpMax.
    other->currentHpMax = 3;
    stage->AddEnemyBorn(other);
    EnemyBase* boss = Monster("BigSquareSlime");
    boss->currentHpMax = 12;
    stage->AddEnemyBorn(boss);
    EXPECT_EQ(stage->EnemyBorn, 2);
    EXPECT_EQ(stage->bossHpMax, 12);
    auto* bar = BossBar(stage);
    ASSERT_NE(bar, nullptr);
    // Both monsters announce their hit points, but the bar may follow the boss only: 1 left on the
    // other slime leaves it full, while 6 of 12 on the boss halves it.
    other->OnHpViewChanged.Invoke(1);
    EXPECT_FLOAT_EQ(bar->currentBarLen, bar->maxLen);
    boss->OnHpViewChanged.Invoke(6);
    EXPECT_FLOAT_EQ(bar->currentBarLen, bar->maxLen * 0.5f);

    bool win = true;
    stage->AddEnemykill(other);
    EXPECT_FALSE(stage->CheckStageFinish(3, win));
    stage->AddEnemykill(boss);
    // Neither death is counted, not even the boss's; the win does not come from EnemyKill.
    EXPECT_EQ(stage->EnemyKill, 0);
    EXPECT_TRUE(stage->CheckStageFinish(3, win));
    EXPECT_TRUE(win);
}

TEST_F(StageScriptsTest, Stage_1_20_FeedsEveryGemColourToTheColourBombs) {
    auto* stage = Create<Stage_1_20Script>("1-20");
    ASSERT_NE(stage, nullptr);
    std::vector<CollectPowerColor> heard;
    eng::Object listener;
    // The event fires inside AddPower, so the colours arrive in the order of the calls and the
    // position is passed through unchanged.
    stage->OnPowerFull.Subscribe(&listener, [&](StageBase* sender, eng::Vec3 pos, CollectPowerColor color) {
        EXPECT_EQ(sender, stage);
        EXPECT_EQ(pos, eng::Vec3(1, 2, 0));
        heard.push_back(color);
    });
    // White and None are in the list to show that they are dropped. The other four each fire at
    // once for 3 gems, with nothing saved up between calls.
    for (auto color : {CollectPowerColor::Blue, CollectPowerColor::White, CollectPowerColor::Red,
                       CollectPowerColor::None, CollectPowerColor::Yellow, CollectPowerColor::Green})
        stage->AddPower({}, 3, color, {1, 2, 0});
    EXPECT_EQ(heard, (std::vector<CollectPowerColor>{CollectPowerColor::Blue, CollectPowerColor::Red,
                                                     CollectPowerColor::Yellow, CollectPowerColor::Green}));
    EXPECT_TRUE(stage->Powers.empty());
}

TEST_F(StageScriptsTest, Stage_1_21_GivesAtMostOneMonsterPerRefill) {
    auto write = [&](const std::string& key, const std::string& group, const std::string& over) {
        WriteStage("area9", key, "Stage_1_21_Script",
                   Gems() + R"(, "powersMax": [50], "EnemySameTime": 3,
            "enemies": [{"bornCondition": "AfterRound", "bornConditionNum": 0, )" +
                       over + R"(,
                         "EnemyGroup": [)" +
                       group + "]}]");
    };
    const std::string slime = R"({"enemy": "Prefabs/Battle/Enemies/NormalSlime", "rate": )";
    // The rate is the range of draws that yields the monster: 0 to 99 takes each draw, 0 to 49
    // about half. In 9-23 the wave is over after round 0, so it has already ended when the test
    // asks.
    write("9-21", slime + "[0, 99]}", R"("overCondition": "AfterRound", "overConditionNum": 99)");
    write("9-22", slime + "[0, 49]}", R"("overCondition": "AfterRound", "overConditionNum": 99)");
    write("9-23", slime + "[0, 99]}", R"("overCondition": "AfterRound", "overConditionNum": 0)");

    struct Case {
        const char* key;
        // Three living monsters reach EnemySameTime and give an empty answer, while no free cell
        // still gives one entry: this stage does not look at the blanks.
        int blank, live;
        size_t size;
        bool always;  // the one entry always holds a monster
    } cases[] = {
        {"9-21", 5, 0, 1, true}, {"9-21", 5, 2, 1, true},  {"9-21", 5, 3, 0, false},
        {"9-21", 0, 0, 1, true}, {"9-22", 5, 0, 1, false}, {"9-23", 5, 0, 0, false},
    };
    for (auto& c : cases) {
        auto* stage = Create<Stage_1_21_Script>(c.key);
        ASSERT_NE(stage, nullptr) << c.key;
        stage->AddRound();
        int monsters = 0;
        const int calls = 200;
        for (int i = 0; i < calls; ++i) {
            auto answer = stage->CheckEnemy(c.blank, c.live);
            ASSERT_EQ(answer.size(), c.size) << c.key << " blank " << c.blank << " live " << c.live;
            // An answer can hold one entry that is itself empty, so the size alone does not tell
            // whether a monster came.
            if (!answer.empty() && answer[0]) ++monsters;
        }
        if (c.always) {
            EXPECT_EQ(monsters, calls) << c.key;
        }
        if (c.size == 1 && !c.always) {
            // Draws of 50 to 99 match nothing and leave the entry empty.
            EXPECT_GT(monsters, 40) << c.key;
            EXPECT_LT(monsters, 160) << c.key;
        }
    }
}

}  // namespace
