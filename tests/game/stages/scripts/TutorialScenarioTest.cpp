/*
 * Plays the tutorial on the full battle scene. OpenTutorial writes stage 9-1 with the start
 * records of the case, opens the scene and finds the battle and its script; RunTutorial then runs
 * frames to the end while sampling the drawn chain and the bubble texts. It has to come second, as
 * it works on the pointers the first one sets. The tests compare these samples with the script's
 * DemoPath and check that the battle is handed back unpaused and unlocked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/ObjectHelper.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/presentation/DialogScript.h"
#include "game/progress/Local.h"
#include "game/stages/scripts/Stage_1_1_Script.h"
#include "tests/scenarios/BattleScene.h"

namespace {

using Step = BattleManager::Step;

// The eight cells around count, diagonals included, and so does the cell itself.
bool Adjacent(const ObjectBase* a, const ObjectBase* b) {
    return std::abs(a->BattlePos.x - b->BattlePos.x) <= 1 && std::abs(a->BattlePos.y - b->BattlePos.y) <= 1;
}

// The tutorial on the real battle scene: a 7 x 7 board, the hero at (3, 0),
// the start records given by each case.
class TutorialScenarioTest : public BattleSceneTest {
protected:
    // The records are pasted into the InitObjs array, so they must be JSON objects joined by
    // commas, without one at the end.
    void OpenTutorial(const std::string& initObjs) {
        WriteAsset("Data/Stage/area9/9-1.json", R"({
  "name": "9-1",
  "components": [{
    "type": "Stage_1_1_Script",
    "baseGem": ["Prefabs/Battle/Gem/RedGem", "Prefabs/Battle/Gem/YellowGem", "Prefabs/Battle/Gem/GreenGem"],
    "BattleBack": "Prefabs/Battle/Background/Area1BattleBack",
    "powerType": "SinglePower", "powersMax": [30], "MapSize": 7,
    "InitObjs": [)" + initObjs + R"(],
    "singlePowerPrefab": "Prefabs/Battle/PowerBar/SinglePowerBar",
    "dialogPrefab": "Prefabs/Dialog/SpeechBubble", "hand": "hand"
  }],
  "children": [{"name": "hand", "active": false,
                "components": [{"type": "SpriteRenderer", "sprite": "Sprites/UI/PointingHand"}]}]
})");
        // Names the stage just written and must be set before the scene opens.
        GameManager::Instance().CurrentBattleStage = "9-1";
        Run("scene Battle");
        // The battle starts with the scene's first update.
        eng::Engine::Instance().Frame(1.0 / 60.0);
        battle_ = FindBattle();
        ASSERT_NE(battle_, nullptr);
        // Also proves that the type named in the JSON produced this script, as the cast gives null
        // for another one.
        stage_ = dynamic_cast<Stage_1_1_Script*>(battle_->CurrentStage());
        ASSERT_NE(stage_, nullptr);
    }

    // Runs the tutorial to its end, noting the longest chain drawn and every
    // text the bubbles showed, in order.
    void RunTutorial() {
        bool done = RunWhile(
            [&] {
                // Keeps the largest size seen, because the chain is dropped again before the
                // tutorial ends and could not be measured afterwards.
                maxChain_ = std::max(maxChain_, battle_->LinkList().size());
                for (auto* d : battle_->MainCanvas()->GetComponentsInChildren<DialogScript>())
                    if (d->message && d->message->color.a > 0.99f &&
                        (texts_.empty() || texts_.back() != d->message->text))
                        texts_.push_back(d->message->text);
                return !stage_->tutorailFinished;
            },
            90);
        ASSERT_TRUE(done) << "the tutorial never finished";
        // The flag turns within a frame; one more lets the checks see the state that follows it.
        eng::Engine::Instance().Frame(1.0 / 60.0);
    }

    // Turns cells into start records: {2, 0} and {4, 0} become two objects with a comma between
    // them. An empty list gives an empty string.
    static std::string Stones(std::vector<std::pair<int, int>> cells) {
        std::string out;
        for (auto [x, y] : cells) {
            if (!out.empty()) out += ", ";
            out += R"({"BattlePos": [)" + std::to_string(x) + ", " + std::to_string(y) +
                   R"(], "ObjectPrefab": "Prefabs/Battle/Nature/Stone"})";
        }
        return out;
    }

    Stage_1_1_Script* stage_ = nullptr;
    size_t maxChain_ = 0;
    std::vector<std::string> texts_;
};

TEST_F(TutorialScenarioTest, ShownOnceBeforeTheFirstTurnWithAChainOfThreeToFiveGems) {
    // The column of blue gems above the hero at (3, 0) guarantees a chain of three whatever fills
    // the rest. The checks accept any chain of one type, so a longer one may be shown instead.
    OpenTutorial(R"({"BattlePos": [3, 1], "ObjectPrefab": "Prefabs/Battle/Gem/BlueGem"},
                    {"BattlePos": [3, 2], "ObjectPrefab": "Prefabs/Battle/Gem/BlueGem"},
                    {"BattlePos": [3, 3], "ObjectPrefab": "Prefabs/Battle/Gem/BlueGem"})");
    EXPECT_TRUE(battle_->Pause);
    EXPECT_EQ(battle_->CurrentStep, Step::StageReady);
    // Counts whole lines equal to "say"; a longer line containing the word would not match.
    EXPECT_EQ(std::count(eng::Log::Lines().begin(), eng::Log::Lines().end(), "say"), 1);
    RunTutorial();

    const auto& path = stage_->DemoPath();
    ASSERT_GE(path.size(), 3u);
    ASSERT_LE(path.size(), 5u);
    // Starting from the hero means the first gem must touch him and each later one the gem before
    // it.
    const ObjectBase* prev = battle_->Player();
    for (auto& o : path) {
        ASSERT_TRUE(o);
        EXPECT_TRUE(ObjectHelper::IsGemType(o->objectType));
        EXPECT_EQ(o->objectType, path[0]->objectType);
        EXPECT_TRUE(Adjacent(prev, o.Get())) << o->BattlePos.x << "," << o->BattlePos.y;
        prev = o.Get();
    }
    // The link list holds the hero too, which is the one added to the gems of the path.
    EXPECT_EQ(maxChain_, path.size() + 1) << "the hand drew the whole chain from the hero";
    EXPECT_TRUE(battle_->LinkList().empty()) << "and dropped it again";

    std::vector<std::string> expected;
    // Relies on the nine ids following one another in the enum. Comparing the whole list checks
    // the order and that nothing else was said.
    for (int k = static_cast<int>(UIText::Toturial1); k <= static_cast<int>(UIText::Toturial9); ++k)
        expected.push_back(Local::GetUILocal(static_cast<UIText>(k)));
    EXPECT_EQ(texts_, expected);

    EXPECT_FALSE(battle_->Pause);
    EXPECT_EQ(battle_->CurrentStep, Step::PlayerLink);
    EXPECT_EQ(stage_->Round, 1);
    EXPECT_FALSE(stage_->hand->activeSelf());
    // A lock left behind would still carry the tutorial's mark, so each object on the board is
    // looked at.
    for (auto& o : battle_->ObjList()) EXPECT_NE(o->LockFrom, Stage_1_1_Script::TutorialLock);
    // Never again in this battle.
    EXPECT_FALSE(stage_->ShowStageAct());
    EXPECT_EQ(std::count(eng::Log::Lines().begin(), eng::Log::Lines().end(), "say"), 1);
}

TEST_F(TutorialScenarioTest, SkipsTheDemonstrationWhenNoChainStartsNextToTheHero) {
    struct Case {
        const char* name;
        std::string init;
    } cases[] = {
        {"walled in", Stones({{2, 0}, {4, 0}, {2, 1}, {3, 1}, {4, 1}})},
        {"a lone gem", R"({"BattlePos": [3, 1], "ObjectPrefab": "Prefabs/Battle/Gem/BlueGem"}, )" +
                           Stones({{2, 0}, {4, 0}, {2, 1}, {4, 1}, {2, 2}, {3, 2}, {4, 2}})},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture object. Without clearing, the log line, the texts and the
        // longest chain of the first case would be counted in the second.
        eng::World::Reset();
        eng::Log::Clear();
        maxChain_ = 0;
        texts_.clear();
        OpenTutorial(c.init);
        RunTutorial();
        EXPECT_TRUE(stage_->DemoPath().empty());
        // Zero means that not even the hero was put into the chain.
        EXPECT_EQ(maxChain_, 0u);
        EXPECT_EQ(texts_.size(), 9u) << "the texts are still told";
        EXPECT_TRUE(eng::Log::Contains("tutorial: no chain to show"));
        EXPECT_FALSE(battle_->Pause);
        // Walled in by stones an attack of 0 cannot dent, the board first clears a way.
        EXPECT_TRUE(RunWhile([&] { return battle_->CurrentStep != Step::PlayerLink; }, 5));
        for (auto& o : battle_->ObjList()) EXPECT_NE(o->LockFrom, Stage_1_1_Script::TutorialLock);
    }
}

}  // namespace
