#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/battle/BoardView.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/presentation/BattleUIManager.h"
#include "game/presentation/LinkLineScript.h"
#include "game/presentation/LinkTargetScript.h"
#include "game/presentation/SinglePowerBar.h"
#include "game/stages/SinglePowerStage.h"
#include "tests/scenarios/BattleScene.h"

namespace {

using Step = BattleManager::Step;

int CountOf(const PowerColorCounts& colors, CollectPowerColor c) {
    for (auto& [k, n] : colors)
        if (k == c) return n;
    return 0;
}

// Gems grow into their cells when they appear; a drag made meanwhile links
// them where they will stand.
TEST_F(BattleSceneTest, ADragWhileGemsAppearLinksWhatItCrosses) {
    OpenBattle(30);
    // Held at the start of their growth (the random wait before it).
    for (auto cell : {std::pair(3, 1), std::pair(3, 2)}) {
        ObjectBase* gem = At(cell.first, cell.second);
        gem->Show();
        eng::Tween::Cancel(gem->gameObject());
    }
    Run("cells 3,0 3,1 3,2");
    EXPECT_EQ(battle_->LinkList().size(), 3u);
    EXPECT_EQ(At(3, 2)->transform().localScale().x, 0.f);
}

// The first turn begins while every object is still growing in: a drag
// begun on that very frame links the gems it crosses.
TEST_F(BattleSceneTest, ADragOnTheFrameTheFirstTurnBeginsLinksWhatItCrosses) {
    WriteStage(30);
    GameManager::Instance().CurrentBattleStage = "9-1";
    Run("scene Battle\nuntil-step PlayerLink 5");
    battle_ = FindBattle();
    ASSERT_NE(battle_, nullptr);
    ASSERT_LT(At(3, 2)->transform().localScale().x, Global::BattleObjScale.x);
    Run("cells 3,0 3,1 3,2");
    EXPECT_EQ(battle_->LinkList().size(), 3u);
}

// Any object smaller than it stands is touched where it will stand: here a
// gem growing back into its cell (as a struck fountain does), crossed near
// the edge of its cell, far outside its shrunken shape.
TEST_F(BattleSceneTest, ADragNearTheEdgeOfAGemGrowingBackLinksIt) {
    OpenBattle(30);
    eng::GameObject* gem = At(3, 2)->gameObject();
    ASSERT_TRUE(RunWhile([gem] { return eng::Tween::IsTweening(gem); }, 1));
    gem->transform().SetLocalScale({0.1f * Global::BattleObjScale.x, 0.1f * Global::BattleObjScale.y, 1});
    eng::Tween::Scale(gem, {Global::BattleObjScale.x, Global::BattleObjScale.y, 1}, 1.f);
    const BoardView* board = battle_->Board();
    auto canvas = [board](int x, int y, float dx) {
        eng::Vec3 c = board->CellWorldPosition(x, y);
        return eng::ScriptRunner::WorldToCanvas({c.x + dx * Global::BattleBlockSplit, c.y});
    };
    eng::Input::PointerDown(0, canvas(3, 0, 0));
    eng::Engine::Instance().Frame(1.0 / 60.0);
    eng::Input::PointerMove(0, canvas(3, 1, 0));
    eng::Engine::Instance().Frame(1.0 / 60.0);
    eng::Input::PointerMove(0, canvas(3, 2, 0.35f));
    eng::Engine::Instance().Frame(1.0 / 60.0);
    ASSERT_LT(gem->transform().localScale().x, 0.2f * Global::BattleObjScale.x);
    EXPECT_EQ(battle_->LinkList().size(), 3u);
}

TEST_F(BattleSceneTest, LinkedChainShowsLineMarkerAndDamageOnOffer) {
    OpenBattle(30);
    ASSERT_EQ(battle_->CurrentStep, Step::PlayerLink);
    auto* ui = battle_->GetComponent<BattleUIManager>();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->BtnConfirmLink()->interactable);

    Run("cells 3,0 3,1 3,2\nwait 0.2");
    ASSERT_EQ(battle_->LinkList().size(), 3u);
    auto* line = ui->linkLine->linkLine.Get();
    ASSERT_EQ(line->AppliedVertices().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        eng::Vec3 cell = battle_->LinkList()[i]->transform().position();
        EXPECT_NEAR(line->AppliedVertices()[i].position.x, cell.x, 1e-3);
        EXPECT_NEAR(line->AppliedVertices()[i].position.y, cell.y, 1e-3);
    }
    auto* marker = ui->linkTarget.Get();
    EXPECT_TRUE(marker->isShowing);
    eng::Vec3 last = battle_->LinkList().back()->transform().position();
    EXPECT_NEAR(marker->transform().position().x, last.x, 1e-3);
    EXPECT_NEAR(marker->transform().position().y, last.y, 1e-3);
    // The player's attack and one per gem.
    int damage = battle_->Player()->Attack() + 2;
    EXPECT_EQ(marker->AttackNum->text, std::to_string(damage));
    EXPECT_FLOAT_EQ(marker->sprite->color.a, 1.f);
    EXPECT_TRUE(ui->BtnConfirmLink()->interactable);

    // Back onto the first gem: the line is cut to it and the marker follows.
    Run("cells 3,1\nwait 0.2");
    EXPECT_EQ(battle_->LinkList().size(), 2u);
    EXPECT_EQ(line->AppliedVertices().size(), 2u);
    EXPECT_EQ(marker->AttackNum->text, std::to_string(damage - 1));

    // The piece again: the chain is given up and the confirm button goes off.
    Run("cells 3,0\nwait 0.2");
    EXPECT_TRUE(battle_->LinkList().empty());
    EXPECT_EQ(line->AppliedVertices().size(), 1u);
    EXPECT_FLOAT_EQ(line->AppliedVertices()[0].color.a, 0.f);
    EXPECT_FALSE(marker->isShowing);
    EXPECT_EQ(marker->AttackNum->text, "");
    EXPECT_FALSE(ui->BtnConfirmLink()->interactable);
}

TEST_F(BattleSceneTest, ConfirmedChainIsWalkedCollectedAndRefilled) {
    OpenBattle(30);
    auto* stage = dynamic_cast<SinglePowerStage*>(battle_->CurrentStage());
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->Round, 1);
    auto* bar = dynamic_cast<SinglePowerBar*>(stage->progressBar.Get());
    ASSERT_NE(bar, nullptr);
    const size_t boardSize = battle_->ObjList().size();
    EXPECT_EQ(boardSize, 81u);
    std::vector<ObjectBase*> above;
    for (int y = 3; y < 9; ++y) above.push_back(At(3, y));

    Run("cells 3,0 3,1 3,2\nconfirm");
    EXPECT_EQ(battle_->CurrentStep, Step::LinkActive);
    ASSERT_TRUE(RunWhile([&] { return battle_->CurrentStep == Step::LinkActive; }, 20));

    // The piece walked onto the last gem (its cell already counts the fall
    // that the refill has just started); both gems left the board.
    auto* player = battle_->Player();
    EXPECT_EQ(player->BattlePosX(), 3);
    eng::Vec3 cell = battle_->Board()->CellWorldPosition(3, 2);
    EXPECT_NEAR(player->transform().position().x, cell.x, 0.05);
    EXPECT_NEAR(player->transform().position().y, cell.y, 0.05);
    for (auto& o : battle_->ObjList()) EXPECT_NE(o->ObjectType(), ObjectTypeEnum::BlueGem);
    EXPECT_EQ(stage->Powers, std::vector<int>{2});
    EXPECT_EQ(CountOf(battle_->Colors(), CollectPowerColor::Blue), 2);
    EXPECT_TRUE(battle_->LinkList().empty());

    ASSERT_TRUE(RunWhile([&] { return battle_->CurrentStep != Step::PlayerLink; }, 20));
    EXPECT_EQ(stage->Round, 2);
    // The column fell two rows, the piece with it and the others in their
    // order, and two new gems from the stage's list fill its top.
    EXPECT_EQ(battle_->ObjList().size(), boardSize);
    EXPECT_EQ(At(3, 0), player);
    for (int y = 1; y <= 6; ++y) EXPECT_EQ(At(3, y), above[y - 1]) << "row " << y;
    for (int y : {7, 8}) {
        ObjectBase* fresh = At(3, y);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(std::count(above.begin(), above.end(), fresh), 0);
        EXPECT_NE(fresh->ObjectType(), ObjectTypeEnum::BlueGem);
    }

    // Each ball lands 1 s after its gem and widens the one blue segment by a unit.
    eng::Engine::Instance().Advance(1.0);
    auto widths = bar->SegmentWidths();
    ASSERT_EQ(widths.size(), 1u);
    EXPECT_NEAR(bar->singleWidth, bar->container->size.x / 30.f, 1e-4);
    EXPECT_NEAR(widths[0], 2 * bar->singleWidth, 1e-3);
}

TEST_F(BattleSceneTest, RefillWithNothingRemovedReportsAtOnce) {
    OpenBattle(30);
    Run("cells 3,0 3,1 3,2\nconfirm");
    ASSERT_TRUE(RunWhile([&] { return battle_->CurrentStep == Step::LinkActive; }, 20));
    ASSERT_EQ(battle_->CurrentStep, Step::ObjSet);
    double refillStart = eng::Time::time();
    std::vector<Step> seen;
    ASSERT_TRUE(RunWhile(
        [&] {
            if (seen.empty() || seen.back() != battle_->CurrentStep) seen.push_back(battle_->CurrentStep);
            return battle_->CurrentStep != Step::PlayerLink;
        },
        20));
    // Only the refill after the walk waits (its 0.5 s); the objects' turns and
    // the refills after them, with nothing removed, pass within that frame.
    EXPECT_EQ(seen, (std::vector<Step>{Step::ObjSet, Step::PlayerLink}));
    EXPECT_LT(eng::Time::time() - refillStart, 0.5 + 2.0 / 60.0);
    EXPECT_EQ(battle_->CurrentStage()->Round, 2);
}

TEST_F(BattleSceneTest, SinglePowerStageIsWonAtTheNextPlayerReady) {
    OpenBattle(2);
    Run("cells 3,0 3,1 3,2\nconfirm");
    ASSERT_TRUE(RunWhile([&] { return battle_->CurrentStep != Step::Result; }, 20));
    // Decided at the player-ready step: the round was not counted again.
    EXPECT_EQ(battle_->CurrentStage()->Round, 1);
    EXPECT_EQ(battle_->CurrentStage()->Powers, std::vector<int>{2});
    auto* win = eng::World::ActiveScene()->Find("WinResult/title");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->GetComponent<eng::Text>()->text, "胜利");
    // The battle no longer moves.
    eng::Engine::Instance().Advance(2);
    EXPECT_EQ(battle_->CurrentStep, Step::Result);
}

}  // namespace
