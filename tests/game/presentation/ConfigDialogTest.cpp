/*
 * Drives the pause dialog through its real template: it unfolds, asks for confirmation, closes or
 * jumps to another scene. Tests call Open first and then let the clock run, because the buttons
 * react only after the unfolding. Folding is read from the panels' vertical scale, 0 for folded
 * and 1 for open, and closed_ counts how often the callback given to Init ran.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "game/common/Global.h"
#include "game/presentation/ConfigDialogScript.h"
#include "game/progress/PlayerItemModel.h"
#include "game/state/GameManager.h"
#include "tests/support/GameSceneFixture.h"

namespace {

class ConfigDialogTest : public GameSceneFixture {
protected:
    // A failed ASSERT in this helper returns from Open only; the calling test goes on.
    void Open() {
        auto tpl = eng::Resources::LoadTemplate("Prefabs/Dialog/ConfigDialog");
        ASSERT_TRUE(tpl) << eng::Resources::LastError();
        dialog_ = eng::Component::Instantiate<ConfigDialogScript>(*tpl);
        ASSERT_NE(dialog_, nullptr);
        dialog_->Init([this] { ++closed_; });
    }
    void RunFor(double seconds) { RunUntil(eng::Time::time() + seconds); }
    float Fold(const eng::Ref<eng::GameObject>& panel) const { return panel->transform().localScale().y; }
    void Click(eng::Ref<eng::Button>& b) { ASSERT_TRUE(b->Click()); }

    eng::Ref<ConfigDialogScript> dialog_;
    int closed_ = 0;
};

TEST_F(ConfigDialogTest, OpensFoldedThenUnfoldsAndWiresItsButtonsAfterwards) {
    Open();
    EXPECT_FLOAT_EQ(Fold(dialog_->ConfigDialog), 0);
    EXPECT_FLOAT_EQ(Fold(dialog_->ConfirmDialog), 0);
    EXPECT_FLOAT_EQ(dialog_->mask->color.a, 0);
    // Not wired while it unfolds.
    dialog_->btnquit->Click();
    // A wired quit button would put its question here, so the empty text shows that the early
    // click did nothing.
    EXPECT_EQ(dialog_->confirmInfo->text, "");
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Fold(dialog_->ConfigDialog), 1);
    EXPECT_NEAR(dialog_->mask->color.a, 0.75f, 1e-4);
}

TEST_F(ConfigDialogTest, QuitAndRestartAskFirstAndCancelGoesBack) {
    Open();
    RunFor(0.2);
    struct Case {
        // A pointer to member lets the table name a button without a live dialog; it is resolved
        // against dialog_ at the click.
        eng::Ref<eng::Button> ConfigDialogScript::*button;
        std::int32_t cmd;
        const char* info;
    } cases[] = {
        {&ConfigDialogScript::btnquit, ConfigDialogScript::QuitCmd, "是否退出游戏? 这将丢失本局游戏的进度"},
        {&ConfigDialogScript::btnrestart, ConfigDialogScript::RestartCmd, "是否重新开始本局游戏?"},
    };
    for (auto& c : cases) {
        Click(dialog_.Get()->*c.button);
        RunFor(0.2);
        EXPECT_EQ(dialog_->cmd, c.cmd);
        EXPECT_EQ(dialog_->confirmInfo->text, c.info);
        EXPECT_FLOAT_EQ(Fold(dialog_->ConfigDialog), 0);
        EXPECT_FLOAT_EQ(Fold(dialog_->ConfirmDialog), 1);
        Click(dialog_->btncancel);
        RunFor(0.2);
        // Cancel swaps the two panels back, which lets the next case start from the open main
        // panel of the same dialog.
        EXPECT_FLOAT_EQ(Fold(dialog_->ConfirmDialog), 0);
        EXPECT_FLOAT_EQ(Fold(dialog_->ConfigDialog), 1);
    }
    EXPECT_EQ(closed_, 0);
    EXPECT_EQ(eng::World::ActiveScene()->name(), "Empty");
}

TEST_F(ConfigDialogTest, CloseAndContinueLeaveThePauseOnceAndRemoveTheDialog) {
    for (auto button : {&ConfigDialogScript::btnclose, &ConfigDialogScript::btncontinue}) {
        closed_ = 0;
        Open();
        RunFor(0.2);
        ASSERT_TRUE(dialog_.Get()->*button);
        if (button == &ConfigDialogScript::btncontinue) {
            EXPECT_EQ(dialog_->btncontinue->gameObject()->Find("label")->GetComponent<eng::Text>()->text, "继续");
        }
        // The button is clicked twice in a row. The second result is left unchecked, since what
        // counts is that closed_ stays at 1.
        Click(dialog_.Get()->*button);
        (dialog_.Get()->*button)->Click();
        RunFor(0.15);
        EXPECT_EQ(closed_, 1);
        // The dialog may already be destroyed here; the reference then tests false and the mask
        // counts as fully faded.
        EXPECT_NEAR(dialog_ ? dialog_->mask->color.a : 0.f, 0.f, 1e-4);
        RunFor(0.2);
        EXPECT_FALSE(dialog_);
        EXPECT_EQ(closed_, 1);
    }
}

TEST_F(ConfigDialogTest, ConfirmDropsTheBattlesGainsAndJumps) {
    struct Case {
        eng::Ref<eng::Button> ConfigDialogScript::*button;
        const char* scene;
    } cases[] = {{&ConfigDialogScript::btnquit, "Stage"}, {&ConfigDialogScript::btnrestart, "Battle"}};
    for (auto& c : cases) {
        // The previous case ended in another scene with a changed GameManager, so both are reset
        // before the next one.
        eng::World::Reset();
        GameManager::Reset();
        auto& gm = GameManager::Instance();
        gm.CurrentBattleStage = "1-2";
        gm.AbandonBattle();
        // Counted after AbandonBattle, so this is the size the list must return to once the extra
        // item is dropped on confirming.
        const size_t saved = gm.PlayerItems.size();
        // Something picked up during the battle, not yet saved.
        gm.PlayerItems.emplace_back();
        Open();
        RunFor(0.2);
        Click(dialog_.Get()->*c.button);
        RunFor(0.2);
        Click(dialog_->btnconfirm);
        RunFor(2);
        EXPECT_EQ(gm.PlayerItems.size(), saved) << c.scene;
        EXPECT_EQ(eng::World::ActiveScene()->name(), c.scene);
        EXPECT_EQ(closed_, 0) << "the scene change removes the dialog, it is not closed";
    }
}

}  // namespace
