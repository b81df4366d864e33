/*
 * Stages are created by key through StageHelper::CreateStage, then compared with expected rows.
 * Creating a stage also writes the board size and the hero's start cell into Global, so the tests
 * read both the returned stage and those shared values. The fixture folder has to be among the
 * resource roots before the first key is asked for. A second test lets each stage build its
 * progress bar under a canvas and reads the goal back from the bar.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/ProgressBarBase.h"
#include "tests/game/stages/StageFixture.h"

// The stages shipped with the game and the test fixtures must load and set
// up the board they promise.
class AuthoredStagesTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        auto roots = eng::Resources::Roots();
        roots.push_back(LIUYAN_FIXTURE_DIR);
        eng::Resources::SetRoots(roots);
    }
};

TEST_F(AuthoredStagesTest, ShippedAndFixtureStagesLoad) {
    struct Case {
        const char* key;
        int cells;
        bool perColour;
        size_t gems;
        size_t startRecords;
        int bornX, bornY;
    } cases[] = {
        {"90-1", 7, false, 1, 0, 3, 0},
        {"90-2", 7, true, 2, 0, 3, 0},
    };
    for (auto& c : cases) {
        // Both rows expect the same board size and start cell, so without this reset the values
        // left by the first row could satisfy the checks of the second.
        Global::ResetToDefaults();
        StageBase* stage = StageHelper::CreateStage(c.key, nullptr, "");
        ASSERT_NE(stage, nullptr) << c.key << ": " << eng::Resources::LastError();
        EXPECT_EQ(Global::BattleXNum, c.cells) << c.key;
        EXPECT_EQ(dynamic_cast<MultPowerStage*>(stage) != nullptr, c.perColour) << c.key;
        EXPECT_EQ(stage->GetGemBase().size(), c.gems) << c.key;
        EXPECT_EQ(stage->InitSetBorn().size(), c.startRecords) << c.key;
        EXPECT_EQ(Global::PlayerBornX, c.bornX) << c.key;
        EXPECT_EQ(Global::PlayerBornY, c.bornY) << c.key;
        EXPECT_TRUE(stage->GetBattleBack()) << c.key;
        for (auto& r : stage->InitSetBorn()) {
            EXPECT_TRUE(r.ObjectPrefab) << c.key;
            EXPECT_LT(r.BattlePos.x, c.cells) << c.key;
            EXPECT_LT(r.BattlePos.y, c.cells) << c.key;
        }
        EXPECT_FALSE(stage->PowersMax().empty()) << c.key;
    }
    // A stage that can't be built is reported as a null pointer, so callers have to test the
    // result before using it.
    EXPECT_EQ(StageHelper::CreateStage("90-3", nullptr, ""), nullptr) << "the empty gem list fixture";
    EXPECT_EQ(StageHelper::CreateStage("90-4", nullptr, ""), nullptr) << "the misnamed fixture";
}

TEST_F(AuthoredStagesTest, ProgressBarIsMadeOnTheCanvasWithTheGoal) {
    struct Case {
        const char* key;
        std::vector<std::int32_t> goal;
    } cases[] = {{"90-1", {3}}, {"90-2", {2, 2, 0, 0}}};
    for (auto& c : cases) {
        auto* canvas = eng::GameObject::Create("Canvas");
        StageBase* stage = StageHelper::CreateStage(c.key, nullptr, "");
        ASSERT_NE(stage, nullptr) << c.key;
        // The z of 7 is passed on purpose: the bar must take x and y from the position but stay at
        // z 0.
        stage->LoadProgress(canvas, {12, 650, 7});
        ASSERT_EQ(canvas->transform().childCount(), 1u) << c.key;
        auto* bar = canvas->transform().GetChild(0)->gameObject();
        EXPECT_EQ(bar->transform().localPosition(), eng::Vec3(12, 650, 0)) << c.key;
        EXPECT_EQ(bar->transform().localScale(), eng::Vec3(1, 1, 1)) << c.key;
        auto* progress = bar->GetComponent<ProgressBarBase>();
        ASSERT_NE(progress, nullptr) << c.key;
        EXPECT_EQ(progress->TotalPower(), c.goal) << c.key;
    }
}
