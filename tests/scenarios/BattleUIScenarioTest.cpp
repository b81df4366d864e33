/*
 * Plays battles on small written stages and checks what the battle screen shows, which input it
 * accepts, how a script fails and what a dump contains. Most tests start with OpenBattle, which
 * leaves the battle at PlayerLink with the player at (3,0) and blue gems at (3,1) and (3,2). The
 * timed tests note the clock before the call that starts an effect and then advance to marks
 * counted from it. A new number or pop-up is taken as the last child of the main canvas, so it is
 * fetched right after the call that makes it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/presentation/BattleUIManager.h"
#include "game/presentation/PlayerHeartScript.h"
#include "game/progress/UserData.h"
#include "tests/scenarios/BattleScene.h"

namespace {

using Step = BattleManager::Step;

TEST_F(BattleSceneTest, HeartsFollowTheSavedHitPoints) {
    struct Case {
        int hpMax, hp;
        float scale, width;
    };
    // With 5 hearts and 3 hit points, hearts 0 to 2 show full and 3 and 4 empty. A sixth heart
    // makes each one smaller (0.6 instead of 0.7) while the container grows from 470 to 550.
    const Case cases[] = {{5, 3, 0.7f, 470}, {6, 6, 0.6f, 550}};
    for (auto& c : cases) {
        // The reset drops what the case before left behind. The hit points must be set after Init,
        // which loads the progress, and before OpenBattle, which builds the hearts from them.
        GameManager::Reset();
        GameManager::Instance().Init();
        GameManager::Instance().PlayerBasic.HPMax = c.hpMax;
        GameManager::Instance().PlayerBasic.HP = c.hp;
        OpenBattle(30);
        auto* ui = battle_->GetComponent<BattleUIManager>();
        ASSERT_EQ(ui->playerHearts.size(), static_cast<size_t>(c.hpMax));
        EXPECT_FLOAT_EQ(ui->heartContainer->size.x, c.width);
        EXPECT_FLOAT_EQ(ui->heartContainer->size.y, 240);
        for (int i = 0; i < c.hpMax; ++i) {
            auto* heart = ui->playerHearts[i].Get();
            EXPECT_EQ(heart->ShowsFull(), i < c.hp) << i;
            EXPECT_FLOAT_EQ(heart->transform().localScale().x, c.scale);
            EXPECT_EQ(heart->gameObject()->parent(), ui->heartContainer->gameObject());
        }
        // Without a player every heart goes empty. The refresh after it shows that the same hearts
        // fill again, heart 0 being full whenever any hit point is left.
        ui->RefreshPlayerStatus(nullptr);
        for (auto& h : ui->playerHearts) EXPECT_FALSE(h->ShowsFull());
        ui->RefreshPlayerStatus(battle_->Player());
        EXPECT_EQ(ui->playerHearts[0]->ShowsFull(), battle_->Player()->HP() > 0);
    }
}

TEST_F(BattleSceneTest, ConfirmButtonTurnsItsSwordsAndGuardsTheChain) {
    OpenBattle(30);
    auto* ui = battle_->GetComponent<BattleUIManager>();
    auto* button = ui->BtnConfirmLink();
    auto angles = [&] {
        return std::pair(ui->confirmSword1->transform().localRotation(),
                         ui->confirmSword2->transform().localRotation());
    };

    // Only the piece: the chain cannot be confirmed and the button stays on.
    Run("cells 3,0\nwait 0.3");
    // These are the resting angles. The wait of 0.3 s before would have let a turn show if a chain
    // of one had started it.
    EXPECT_EQ(angles(), std::pair(0.f, 90.f));
    ASSERT_TRUE(button->interactable);
    // Run fails the test on a script error, so a refused confirm has to count as a line that
    // worked. Only the unchanged step and the button tell that it was refused.
    Run("confirm");
    EXPECT_EQ(battle_->CurrentStep, Step::PlayerLink);
    EXPECT_TRUE(button->interactable);

    // While the settings dialog is open the button does nothing.
    Run("cells 3,1\nwait 0.1");
    // The chain now has two cells and could be confirmed, so the pause flag alone holds the click
    // back. The same chain goes through once the flag is cleared.
    battle_->Pause = true;
    button->Click();
    EXPECT_EQ(battle_->CurrentStep, Step::PlayerLink);
    battle_->Pause = false;

    Run("confirm\nwait 0.3");
    EXPECT_EQ(battle_->CurrentStep, Step::LinkActive);
    EXPECT_FALSE(button->interactable);
    // The swords turn a quarter in opposite directions: 0 to -90 and 90 to 180.
    EXPECT_EQ(angles(), std::pair(-90.f, 180.f));
    EXPECT_TRUE(eng::Log::Contains("anim 1"));
}

TEST_F(BattleSceneTest, SettingsButtonOpensOneDialogAtATime) {
    OpenBattle(30);
    auto* ui = battle_->GetComponent<BattleUIManager>();
    ui->btnConfig->Click();
    EXPECT_TRUE(battle_->Pause);
    // Counted after the first click, with one dialog open. A second dialog would add objects and
    // raise the number.
    size_t objects = eng::World::Instance().ObjectCount();
    ui->btnConfig->Click();
    EXPECT_EQ(eng::World::Instance().ObjectCount(), objects);
}

}  // namespace

namespace {

TEST_F(BattleSceneTest, ScriptStopsOnAStageThatCannotStart) {
    // A stage that does start is needed too: the cases with a bad cell have to get past "scene
    // Battle" before their cells are looked at.
    WriteStage(30);
    // Same stage, no gems to fill the board with.
    WriteAsset("Data/Stage/area9/9-2.json", R"({"name": "9-2", "components": [{"type": "SinglePowerStage",
        "baseGem": [], "powersMax": [5], "MapSize": 7, "singlePowerPrefab": "Prefabs/Battle/PowerBar/SinglePowerBar",
        "BattleBack": "Prefabs/Battle/Background/Area1BattleBack"}]})");
    struct Case {
        const char* script;
        const char* message;
    };
    // The cases go from a stage that is not found, through one that loads but cannot start, to
    // cells that are wrong on a running board. Cell 3,9 is off the board because its rows run from
    // 0 to 8.
    const Case cases[] = {
        {"stage 9-9", "no stage '9-9'"},
        {"stage 99", "no stage '99'"},
        {"stage 9-2\nscene Battle\nwait 0.1\ncells 3,0 3,1", "the battle did not start"},
        {"stage 9-1\nscene Battle\nwait 0.1\ncells 3,0 3,9", "cell 3,9 is off the 9x9 board"},
        {"stage 9-1\nscene Battle\nwait 0.1\ncells 3-0", "bad cell '3-0'"},
    };
    // The failing runs log these errors on purpose. Without the announcements TearDown would fail
    // the test for them.
    errors_.Expect("script stopped: test:");
    errors_.Expect("stage: cannot load stage template Data/Stage/area9/9-9");
    errors_.Expect("stage: 9-2 has an empty gem list");
    for (auto& c : cases) {
        eng::ScriptRunner runner;
        EXPECT_FALSE(runner.RunText(c.script, "test")) << c.script;
        EXPECT_NE(runner.Error().find(c.message), std::string::npos) << runner.Error();
    }
    // A bad cell is found before the stage is chosen or the scene opens.
    GameManager::Instance().CurrentBattleStage = "";
    // The bad cell stands on the script's third line, hence "test:3:". The stage was cleared just
    // before, so finding it still empty proves that not even the first line was carried out.
    eng::ScriptRunner runner;
    EXPECT_FALSE(runner.RunText("stage 9-1\nscene Battle\ncells 3,0 x,1", "test"));
    EXPECT_NE(runner.Error().find("test:3: expected: cells X1,Y1"), std::string::npos) << runner.Error();
    EXPECT_EQ(GameManager::Instance().CurrentBattleStage, "");
}

TEST_F(BattleSceneTest, DumpCarriesTheBattle) {
    OpenBattle(30);
    Run("cells 3,0 3,1");
    auto j = eng::ScriptRunner::Dump()["battle"];
    EXPECT_EQ(j["step"], "PlayerLink");
    EXPECT_EQ(j["Round"], 1);
    // The list has one entry because WriteStage gives the stage a single power goal, and it stands
    // at 0 since nothing has been confirmed yet.
    EXPECT_EQ(j["Powers"], nlohmann::json::array({0}));
    // One entry for each cell of the 9 x 9 board.
    EXPECT_EQ(j["board"].size(), 81u);
    ASSERT_EQ(j["chain"].size(), 2u);
    // The piece itself opens the chain, so two touched cells give the player first and the gem
    // from (3,1) second.
    EXPECT_EQ(j["chain"][0]["kind"], "Player");
    EXPECT_EQ(j["chain"][1], (nlohmann::json{{"x", 3}, {"y", 1}, {"kind", "BlueGem"}, {"key", "BlueGem"}}));
}

}  // namespace

namespace {

TEST_F(BattleSceneTest, DamageNumberFloatsOverItsTargetAndGoes) {
    OpenBattle(30);
    auto* ui = battle_->GetComponent<BattleUIManager>();
    ObjectBase* target = At(5, 5);
    ASSERT_NE(target, nullptr);
    double t0 = eng::Time::time();
    ui->ShowDamage(7, target);
    eng::GameObject* num = ui->mainCanvas->Children().back().get();
    // The reference turns false once the object is destroyed. The raw pointers to the number and
    // its text must not be used after that, so the last check reads the reference alone.
    eng::Ref<eng::GameObject> ref(num);
    auto* text = num->GetComponent<eng::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "7");
    eng::Vec3 p = num->transform().position(), at = target->transform().position();
    // The number starts one unit above its target, shifted by at most 0.3 on each axis. For a
    // target at height 2 that allows 2.7 to 3.3, and the extra 1e-4 covers rounding.
    EXPECT_LE(std::abs(p.x - at.x), 0.3f + 1e-4f);
    EXPECT_LE(std::abs(p.y - (at.y + 1)), 0.3f + 1e-4f);
    EXPECT_FLOAT_EQ(num->transform().localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(text->color.a, 0);
    // The marks lie on either side of each change, not on it, so a frame more or less does not
    // matter. The number is opaque from 0.25 to 1.35, clear by 1.65, and its object goes between
    // 2.15 and 2.25.
    RunUntil(t0 + 0.25);
    EXPECT_FLOAT_EQ(text->color.a, 1);
    EXPECT_FLOAT_EQ(num->transform().localScale().x, 1);
    RunUntil(t0 + 1.35);
    EXPECT_FLOAT_EQ(text->color.a, 1);
    RunUntil(t0 + 1.65);
    EXPECT_FLOAT_EQ(text->color.a, 0);
    RunUntil(t0 + 2.15);
    EXPECT_TRUE(ref);
    RunUntil(t0 + 2.25);
    EXPECT_FALSE(ref);
}

TEST_F(BattleSceneTest, DroppedMaterialsShowOnePopUpEach) {
    OpenBattle(30);
    auto* ui = battle_->GetComponent<BattleUIManager>();
    ObjectBase* obj = At(4, 4);
    auto wood = UserData::LoadSingleItemData("Wood", ItemType::Material);
    ASSERT_TRUE(wood);
    // Looks through the canvas again on each call and picks by name, since the canvas holds other
    // children too.
    auto popUps = [&] {
        std::vector<eng::GameObject*> out;
        for (auto& ch : ui->mainCanvas->Children())
            if (ch->name == "MaterialShow") out.push_back(ch.get());
        return out;
    };
    ui->AddItem(obj, {});
    EXPECT_TRUE(popUps().empty());
    ui->AddItem(obj, {RewardItemModel{wood, 2, 100}});
    ASSERT_EQ(popUps().size(), 1u);
    eng::Vec3 on = popUps().back()->transform().position();
    EXPECT_NEAR(on.x, obj->transform().position().x, 1e-4);
    EXPECT_NEAR(on.y, obj->transform().position().y, 1e-4);
    // Two entries of the same material are not merged: one pop-up from before and two new ones
    // make three.
    ui->AddItem(obj, {RewardItemModel{wood, 1, 100}, RewardItemModel{wood, 3, 50}});
    EXPECT_EQ(popUps().size(), 3u);
    // An item without a picture shows nothing.
    ui->AddItem(obj, {RewardItemModel{nullptr, 1, 100}});
    // The frame gives a late pop-up the chance to appear. It is short enough that the three
    // earlier ones, which live for 2 s, are still there to be counted.
    eng::Engine::Instance().Frame(0.02);
    EXPECT_EQ(popUps().size(), 3u);
}

// The pop-up fades in over 0.4 s, swells to 1.5 and back within 0.4 s, shrinks
// away after 1.5 s and is gone at 2 s.
TEST_F(BattleSceneTest, MaterialPopUpFadesInSwellsAndGoes) {
    OpenBattle(30);
    auto* ui = battle_->GetComponent<BattleUIManager>();
    auto wood = UserData::LoadSingleItemData("Wood", ItemType::Material);
    ASSERT_TRUE(wood);
    // Cleared so that the "show material" line can only come from the call below.
    eng::Log::Clear();
    double t0 = eng::Time::time();
    ui->AddItem(At(4, 4), {RewardItemModel{wood, 2, 100}});
    EXPECT_TRUE(eng::Log::Contains("show material"));
    eng::GameObject* pop = ui->mainCanvas->Children().back().get();
    eng::Ref<eng::GameObject> ref(pop);
    auto* num = pop->Find("num")->GetComponent<eng::Text>();
    auto* icon = pop->Find("icon")->GetComponent<eng::Image>();
    EXPECT_EQ(num->text, "+2");
    ASSERT_TRUE(icon->sprite);
    EXPECT_EQ(icon->sprite->Path(), wood->ShowSprite);
    // From here on this name hides the fixture's At(x, y), which is why the target was looked up
    // earlier. An alpha of -1 means that it is not checked at that mark.
    struct At {
        double t;
        float alpha, scale;
        bool exact;
    };
    // The scales fit a swell that slows towards its end. Halfway through the first 0.2 s it has
    // done three quarters of its way, 1 + 0.5 * 0.75 = 1.375, and halfway back it stands at 1.5 -
    // 0.5 * 0.75 = 1.125. At 1.65 the scale is 0 with alpha still 1: it leaves by shrinking, not
    // by fading.
    const At marks[] = {{0.1, 0.4f, 1.375f, false}, {0.21, -1, 1.5f, false}, {0.3, 0.9f, 1.125f, false},
                        {0.45, 1, 1, true},         {1.45, 1, 1, true},      {1.65, 1, 0, true}};
    for (auto& m : marks) {
        RunUntil(t0 + m.t);
        SCOPED_TRACE(m.t);
        float s = pop->transform().localScale().x;
        // Exact marks lie where nothing moves. At the others the value depends on which frame came
        // last, so they get a tolerance.
        if (m.exact) {
            EXPECT_FLOAT_EQ(s, m.scale);
            EXPECT_FLOAT_EQ(num->color.a, m.alpha);
            EXPECT_FLOAT_EQ(icon->color.a, m.alpha);
        } else {
            EXPECT_NEAR(s, m.scale, 0.06f);
            if (m.alpha >= 0) {
                EXPECT_NEAR(num->color.a, m.alpha, 0.2f);
            }
        }
    }
    // The pop-up is already shrunk to nothing here, but its object must last until 2 s.
    RunUntil(t0 + 1.95);
    EXPECT_TRUE(ref);
    RunUntil(t0 + 2.05);
    EXPECT_FALSE(ref);
}

}  // namespace
