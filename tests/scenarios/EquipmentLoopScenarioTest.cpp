/*
 * Plays the way from an empty save to a battle with equipment through scripted clicks, once for
 * each piece in the parameter list. The steps feed each other: wins fill the player's items,
 * building and making draw on them, and the piece put on in the camp has to show up in the next
 * battle's numbers. The fixture opens and wins battles while the test body keeps the order, so no
 * step can be moved ahead of the one that pays for it. Results are read from the game's state and
 * the save data, with the screen used for clicking and waiting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/app/ScriptRunner.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/GameRegistration.h"
#include "game/battle/BattleManager.h"
#include "game/camp/BlacksmithDialogScript.h"
#include "game/camp/CampManager.h"
#include "game/camp/SelectEquipmentScript.h"
#include "game/common/Global.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/items/EquipmentBlueprintItem.h"
#include "game/progress/UserData.h"
#include "game/results/WinResultScript.h"
#include "game/services/ComplianceService.h"
#include "game/services/SignInService.h"
#include "game/state/GameManager.h"
#include "tests/support/GameFlowFixture.h"

namespace {

// What a player does from a fresh save: wins the fixture stage 91-1 until its
// repeat reward drops the blacksmith's blueprint, builds the blacksmith in the
// camp, makes and wears one piece of equipment there and wins the next battle
// wearing it. Stage 91-1 is one chain of two blue gems; its first win gives
// the materials and both equipment blueprints, later wins the smith's
// blueprint at 30 %.
struct WearCase {
    // Becomes the last part of the gtest name, so it has to be unique and made of letters, digits
    // and underscores.
    const char* name;
    const char* blueprint;  // the cell to pick at the blacksmith
    const char* equipment;
    // Picks the slot to read, Weapon or Shield, in both the live and the saved equipment.
    bool weapon;
    // This and the block rate are the hero's totals with this one piece worn, not amounts added to
    // some base.
    int attack;
    float block;
};
// gtest finds this by argument lookup in the type's own namespace. Without it a failure would
// print the parameter as raw bytes.
void PrintTo(const WearCase& c, std::ostream* os) { *os << c.name; }

class EquipmentLoopScenarioTest : public GameFlowFixture, public ::testing::WithParamInterface<WearCase> {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ResetGlobals();
        auto roots = eng::Resources::Roots();
        // Added behind the existing roots, not in their place, so the fixture stage is found along
        // with the game's own resources.
        roots.push_back(LIUYAN_FIXTURE_DIR);
        eng::Resources::SetRoots(roots);
        eng::Audio::UseSilent();
        game::RegisterGame();
        eng::World::Reset();
    }
    void Run(const std::string& lines) { GameFlowFixture::Run(lines, "equipment loop"); }
    // Null stands for a missing object as well as a missing component, so this can be polled while
    // a screen is still on its way.
    template <class C>
    static C* Get(const std::string& path) {
        auto* g = eng::ScriptRunner::FindObject(path);
        return g ? g->GetComponent<C>() : nullptr;
    }
    static BattleManager* Battle() { return eng::World::ActiveScene()->FindObjectOfType<BattleManager>(); }
    // Returns the number of the first entry with this key and does not add up several. Entries
    // without an item are skipped, and an item not held counts as 0.
    static int Held(const std::string& key) {
        for (auto& i : GameManager::Instance().PlayerItems)
            if (i.Item && i.Item->ItemKey == key) return i.Num;
        return 0;
    }

    // Opens 91-1 from the map as the gate would, with the chain drawn.
    void OpenBattleWithChain() {
        // The chain is left unconfirmed, so a test can read the damage on offer before WinToMap
        // plays it.
        Run("stage 91-1\nscene Battle\nwait 0.5\nuntil-step PlayerLink 10\ncells 3,0 3,1 3,2");
    }
    // Confirms the drawn chain and goes through the win screen back to the map.
    void WinToMap() {
        Run("confirm");
        // The screen appears before its button can be used, hence two waits. The second uses the
        // pointer unchecked, which the first has made sure of.
        ASSERT_TRUE(RunUntilTrue([] { return Get<WinResultScript>("WinResult") != nullptr; }, 30)) << "no win screen";
        ASSERT_TRUE(RunUntilTrue([] { return Get<WinResultScript>("WinResult")->ConfirmReady(); }, 30));
        Run("click WinResult/btnConfirm\nwait 1");
        ASSERT_EQ(SceneName(), "Stage");
    }
};

TEST_P(EquipmentLoopScenarioTest, BlueprintDropsBlacksmithIsBuiltAndTheWornPieceGoesIntoBattle) {
    const WearCase& c = GetParam();
    Run("seed 3\nscene Logo\nwait 1\nclick LogoManager/btnStart\nwait 1");
    ASSERT_EQ(SceneName(), "Stage");

    // ---- Win until the blueprint drops ----
    int wins = 0;
    while (Held("BlacksmithBlueprint") == 0) {
        // Twelve wins mean eleven repeat rolls. At 30 % each, 0.7 to the 11th, about 2 %, of seeds
        // would miss them all; the fixed seed keeps the outcome the same from run to run.
        ASSERT_LT(wins, 12) << "the 30 % blueprint never dropped";
        OpenBattleWithChain();
        WinToMap();
        // An ASSERT inside WinToMap leaves that helper only, so the test has to stop itself here.
        if (HasFatalFailure()) return;
        ++wins;
        if (wins == 1) {
            EXPECT_EQ(Held("Stone"), 5);
            EXPECT_EQ(Held("IronStone"), 6);
            EXPECT_EQ(Held("IronSwordBlueprint"), 1);
            EXPECT_EQ(Held("BucklerBlueprint"), 1);
            EXPECT_EQ(Held("BlacksmithBlueprint"), 0) << "a first win pays only its own list";
        }
    }
    // The first win cannot drop the blueprint, so the loop needs at least one repeat.
    EXPECT_GT(wins, 1);
    // Five come from the first win and one from each repeat: three wins make 5 + 2 = 7.
    EXPECT_EQ(Held("Wood"), 5 + (wins - 1)) << "the 100 % repeat reward came with every repeat";
    EXPECT_TRUE(GameManager::Instance().CheckPoint("BlacksmithBlueprint", ItemType::BuildingBlueprint));

    // ---- Build the blacksmith ----
    Run("click Canvas/btnCamp\nwait 1.5");
    ASSERT_EQ(SceneName(), "Camp");
    Run("click Canvas/Blueprints/BlacksmithBlueprint\nwait 0.5\nclick Canvas/BuildDialog/border/btnBuild\nwait 1.5");
    // From the 5 and 6 of the first win the building takes 5 stones and 3 iron stones. The repeats
    // must not have added any.
    EXPECT_EQ(Held("Stone"), 0);
    EXPECT_EQ(Held("IronStone"), 3);
    ASSERT_EQ(UserData::GetBuildingList().List().size(), 1u);
    EXPECT_EQ(UserData::GetBuildingList().List()[0].BuildingKey, "Blacksmith");
    ASSERT_TRUE(eng::ScriptRunner::FindObject("Canvas/Places/Blacksmith/building")->activeSelf());

    // ---- Make and wear the piece ----
    Run("click Canvas/Places/Blacksmith\nwait 0.5");
    auto* smith = Get<BlacksmithDialogScript>("Canvas/BlacksmithDialog");
    ASSERT_NE(smith, nullptr);
    // The cell's name is looked up by its blueprint, so the test does not depend on the order in
    // which the blacksmith lists the pieces.
    std::string cell;
    for (auto& ref : smith->equipmentList)
        if (ref && ref->Blueprint() && ref->Blueprint()->ItemKey == c.blueprint) cell = ref->gameObject()->name;
    ASSERT_FALSE(cell.empty()) << c.blueprint << " has no cell";
    const std::string detail = "Canvas/BlacksmithDialog/border/selectedContainer/Detail";
    Run("click Canvas/BlacksmithDialog/border/equipmentContainer/" + cell + "\nwait 0.3\nclick " + detail +
        "/btnMake\nwait 0.3\nclick " + detail + "/btnEquipment\nwait 0.3");
    auto& worn = GameManager::Instance().Equipments;
    EXPECT_EQ(c.weapon ? worn.Weapon : worn.Shield, c.equipment);
    // The save data must agree with the live state, or the piece would be lost on the next load.
    EXPECT_EQ(c.weapon ? UserData::GetEquipmentList().Weapon : UserData::GetEquipmentList().Shield, c.equipment);
    Run("click Canvas/BlacksmithDialog/border/btnClose\nwait 0.5\nclick Canvas/btnEnterCave\nwait 1.5");
    ASSERT_EQ(SceneName(), "Stage");

    // ---- The next battle, wearing it ----
    OpenBattleWithChain();
    auto* battle = Battle();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->Player(), nullptr);
    EXPECT_EQ(battle->Player()->Attack(), c.attack);
    EXPECT_FLOAT_EQ(battle->Player()->BlockRate(), c.block);
    // Two gems and the sword's 1 give 3; with the buckler, which adds no attack, it stays at 2.
    EXPECT_EQ(battle->ActiveResult().Damage, 2 + c.attack) << "two gems and the hero's own attack on offer";
    WinToMap();
    EXPECT_EQ(c.weapon ? GameManager::Instance().Equipments.Weapon : GameManager::Instance().Equipments.Shield,
              c.equipment)
        << "still worn after the battle";
}

// Each piece is also held to what it must not give: the sword no block, the buckler no attack.
INSTANTIATE_TEST_SUITE_P(Camp, EquipmentLoopScenarioTest,
                         ::testing::Values(WearCase{"IronSword", "IronSwordBlueprint", "IronSword", true, 1, 0.f},
                                           WearCase{"Buckler", "BucklerBlueprint", "Buckler", false, 0, 0.15f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
