/*
 * Opens the real battle scene on stages that cannot start or leave the piece without a move, and
 * checks what the player is told and what the board becomes. Each test names its stage in
 * GameManager before it runs "scene Battle", because the scene takes the stage from there. The
 * fixture's static helpers search the active scene on every call, so they keep working after a
 * scene change.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BoardView.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/presentation/BattleNoticeScript.h"
#include "game/presentation/NoticeDialogScript.h"
#include "tests/scenarios/BattleScene.h"

namespace {

using Step = BattleManager::Step;

// The real "Battle" scene on the fixture stages, for what the battle tells
// the player outside the rounds.
class BattleNoticeTest : public BattleSceneTest {
protected:
    // The base set-up runs first, and the fixture folder is then appended to the roots it left, so
    // the normal assets stay reachable.
    void SetUp() override {
        BattleSceneTest::SetUp();
        auto roots = eng::Resources::Roots();
        roots.push_back(LIUYAN_FIXTURE_DIR);
        eng::Resources::SetRoots(roots);
    }
    static BattleNoticeScript* Notices() { return eng::World::ActiveScene()->FindObjectOfType<BattleNoticeScript>(); }
    // Any missing link (script, banner or text) gives an empty string. A wait on the banner then
    // simply goes on instead of following a null pointer.
    static std::string BannerText() {
        auto* n = Notices();
        auto* banner = n ? n->banner.Get() : nullptr;
        auto* t = banner ? banner->GetComponentInChildren<eng::Text>() : nullptr;
        return t ? t->GetText() : "";
    }
};

TEST_F(BattleNoticeTest, AStageThatCannotLoadShowsANoticeWhoseConfirmLeadsBackToTheMap) {
    // No stage at all, and a stage whose board cannot be filled.
    WriteAsset("Data/Stage/area9/9-2.json", R"({"name": "9-2", "components": [{"type": "SinglePowerStage",
        "baseGem": [], "powersMax": [5], "MapSize": 7, "singlePowerPrefab": "Prefabs/Battle/PowerBar/SinglePowerBar",
        "BattleBack": "Prefabs/Battle/Background/Area1BattleBack"}]})");
    // Both stages log an error, and the base TearDown fails the test on errors that were not
    // announced here.
    errors_.Expect("stage: cannot load stage template Data/Stage/area9/9-7");
    errors_.Expect("stage: 9-2 has an empty gem list");
    for (const char* key : {"9-7", "9-2"}) {
        SCOPED_TRACE(key);
        // The first pass ends in the scene "Stage", so the second stage needs a fresh world.
        eng::World::Reset();
        GameManager::Instance().CurrentBattleStage = key;
        Run("scene Battle\nwait 0.5");
        ASSERT_EQ(eng::World::ActiveScene()->name(), "Battle");
        auto* notices = Notices();
        ASSERT_NE(notices, nullptr);
        NoticeDialogScript* notice = notices->notice.Get();
        ASSERT_NE(notice, nullptr) << LogText();
        EXPECT_EQ(notice->title->GetText(), "关卡无法载入");
        EXPECT_FALSE(notice->message->GetText().empty());
        EXPECT_NEAR(notice->panel->transform().localScale().y, 1.f, 1e-3) << "unfolded";
        ASSERT_TRUE(notice->btnConfirm->Click());
        ASSERT_TRUE(RunWhile([] { return eng::World::ActiveScene()->name() != "Stage"; }, 5)) << LogText();
    }
}

TEST_F(BattleNoticeTest, AReshuffleGivesTheWalledInPieceAMove) {
    GameManager::Instance().PlayerBasic.Attack = 1;
    GameManager::Instance().CurrentBattleStage = "92-1";
    Run("scene Battle\nwait 0.1");
    battle_ = FindBattle();
    ASSERT_NE(battle_, nullptr);
    EXPECT_EQ(BannerText(), "无路可走，宝石重新洗牌");
    ASSERT_TRUE(RunWhile([&] { return battle_->CurrentStep != Step::PlayerLink; }, 3));
    EXPECT_EQ(battle_->CurrentStage()->Round, 1) << "the first turn is counted once";
    EXPECT_TRUE(battle_->Board()->HasUsefulMove());
    int blue = 0;
    // Each cell adds 0 or 1, and an empty cell stops at the null check. The cells (2,2), (3,2) and
    // (4,2) are the ones that touch (3,1) from the row above, diagonals included.
    for (int x : {2, 3, 4}) blue += At(x, 2) && At(x, 2)->templateKey == "BlueGem";
    EXPECT_GT(blue, 0) << "a blue gem now stands behind the blue slime";
    for (auto [x, y] : {std::pair{2, 0}, {4, 0}, {2, 1}, {4, 1}}) {
        ASSERT_NE(At(x, y), nullptr);
        EXPECT_EQ(At(x, y)->templateKey, "Wall") << "nothing crumbled";
    }
    EXPECT_EQ(At(3, 1)->templateKey, "BlueSlime");
}

TEST_F(BattleNoticeTest, WhenAReshuffleIsNotEnoughTheObjectsAroundThePieceCrumbleWithoutRewards) {
    GameManager::Instance().CurrentBattleStage = "92-2";
    Run("scene Battle\nwait 0.1");
    battle_ = FindBattle();
    ASSERT_NE(battle_, nullptr);
    ASSERT_EQ(battle_->Player()->Attack(), 0);
    // The wait ends as soon as the text appears. RunWhile returns false after 3 s of game time,
    // which fails the test.
    ASSERT_TRUE(RunWhile([&] { return BannerText() != "四周的障碍崩塌了"; }, 3));
    ASSERT_TRUE(RunWhile([&] { return battle_->CurrentStep != Step::PlayerLink; }, 3));
    EXPECT_EQ(battle_->CurrentStage()->Round, 1);
    // The same four cells as in the test before, plus (3,1): here the object in front of the piece
    // has to go as well.
    for (auto [x, y] : {std::pair{2, 0}, {4, 0}, {2, 1}, {3, 1}, {4, 1}}) {
        ObjectBase* o = At(x, y);
        ASSERT_NE(o, nullptr) << "the refill filled " << x << "," << y;
        EXPECT_LE(static_cast<int>(o->objectType), 100) << "a gem in place of the hidden object";
    }
    EXPECT_TRUE(battle_->Items().empty()) << "crumbled, not won: no rewards";
    EXPECT_TRUE(battle_->Board()->HasUsefulMove());
}

}  // namespace
