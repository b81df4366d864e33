// The battle telling the player what they need: bar counts, the round,
// every monster's hit points, the plate of a tapped object, fast drags.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/battle/BattleControllerManager.h"
#include "game/battle/ProgressBarBase.h"
#include "game/inhabitants/enemies/EnemyBase.h"
#include "game/presentation/BattleUIManager.h"
#include "game/presentation/DialogScript.h"
#include "game/presentation/InfoPlateScript.h"
#include "game/presentation/LinkTargetScript.h"
#include "game/presentation/ObjStatusScript.h"
#include "game/progress/Local.h"
#include "game/results/LoseResultScript.h"
#include "tests/scenarios/BattleScene.h"

namespace {

using Step = BattleManager::Step;

// The leading comma lets this entry follow others in a JSON list. Cell 5,5 is more than one step
// from the hero at 3,0, so a touch there cannot start a chain.
const char* kSlimeAt55 = R"(, {"BattlePos": [5, 5], "ObjectPrefab": "Prefabs/Battle/Enemies/NormalSlime"})";

// Returns a copy of the entry for a cell, or a null json when the board has none. Reading a key of
// that null through a non-const variable gives null again, so the caller's comparisons fail
// instead of throwing. Every entry must carry x and y, since a const json does not check for
// absent keys.
nlohmann::json BoardEntry(const nlohmann::json& battle, int x, int y) {
    for (auto& e : battle["board"])
        if (e["x"] == x && e["y"] == y) return e;
    return nullptr;
}

TEST_F(BattleSceneTest, BarAndRoundCounterCountAChainAsItsGemsLand) {
    OpenBattle(30);
    auto j = eng::ScriptRunner::Dump()["battle"];
    ASSERT_EQ(j["powerBars"].size(), 1u);
    EXPECT_EQ(j["powerBars"][0]["texts"], nlohmann::json::array({"0/30"}));
    EXPECT_EQ(j["roundText"], "第1回合");

    // A script checks that its drag linked the cells it meant, hero first.
    Run("cells 3,0 3,1 3,2\nexpect battle chainCells 3,0 3,1 3,2");
    // The mismatch is deliberate, so its message is announced to errors_ before the script runs. A
    // runner of its own gives access to the return value and the error text.
    errors_.Expect("chainCells is 3,0 3,1 3,2, expected 3,0 3,1");
    eng::ScriptRunner runner;
    EXPECT_FALSE(runner.RunText("expect battle chainCells 3,0 3,1", "test"));
    EXPECT_NE(runner.Error().find("chainCells is 3,0 3,1 3,2, expected 3,0 3,1"), std::string::npos) << runner.Error();
    Run("confirm");
    // Confirming has already moved the battle off PlayerLink, so this waits for the next turn
    // instead of ending at once.
    ASSERT_TRUE(RunWhile([&] { return battle_->CurrentStep != Step::PlayerLink; }, 20));
    // The power of a gem is still on its way to the bar when the turn comes back; the extra second
    // lets it land. Two gems were linked and the hero adds none, hence 2/30.
    eng::Engine::Instance().Advance(1.0);
    j = eng::ScriptRunner::Dump()["battle"];
    EXPECT_EQ(j["chainCells"], "") << "the walked chain is gone";
    EXPECT_EQ(j["powerBars"][0]["texts"], nlohmann::json::array({"2/30"}));
    EXPECT_EQ(j["roundText"], "第2回合");
}

TEST_F(BattleSceneTest, AFastDragLinksEveryCellItCrossesInOneStep) {
    OpenBattle(30, R"(, {"BattlePos": [3, 3], "ObjectPrefab": "Prefabs/Battle/Gem/BlueGem"})");
    auto* controller = battle_->gameObject()->GetComponent<BattleControllerManager>();
    ASSERT_NE(controller, nullptr);
    // Counted apart from the chain's length, because a touch offered twice could leave the list as
    // it is and go unnoticed there.
    int offers = 0;
    eng::Object listener;
    controller->OnLink.Subscribe(&listener, [&](ObjectBase*) { ++offers; });
    auto canvasAt = [&](int x, int y) {
        return eng::ScriptRunner::WorldToCanvas(At(x, y)->transform().position().xy());
    };
    // Taken before the drag, so the chain is compared with the objects themselves and in their
    // order.
    ObjectBase* gems[] = {At(3, 1), At(3, 2), At(3, 3)};
    Run("wait 0.5");  // every object has grown in

    // One physics step per frame: down on the hero, then one sample three cells on.
    eng::Input::PointerDown(0, canvasAt(3, 0));
    eng::Engine::Instance().Frame(eng::Time::fixedDeltaTime);
    // The pointer goes from row 0 to row 3 without a sample on rows 1 and 2, so the controller has
    // to fill in the cells between. The hero and three gems make 4.
    eng::Input::PointerMove(0, canvasAt(3, 3));
    eng::Engine::Instance().Frame(eng::Time::fixedDeltaTime);
    ASSERT_EQ(battle_->LinkList().size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(battle_->LinkList()[i + 1].Get(), gems[i]) << "member " << i + 1;
    EXPECT_EQ(offers, 4) << "the hero, then each crossed gem once";

    // Resting there links nothing more.
    for (int i = 0; i < 5; ++i) eng::Engine::Instance().Frame(eng::Time::fixedDeltaTime);
    EXPECT_EQ(offers, 4);
    EXPECT_EQ(battle_->LinkList().size(), 4u);

    // Straight back onto the first gem cuts the chain there, as separate touches would.
    eng::Input::PointerMove(0, canvasAt(3, 1));
    eng::Engine::Instance().Frame(eng::Time::fixedDeltaTime);
    eng::Input::PointerUp(0, canvasAt(3, 1));
    eng::Engine::Instance().Frame(eng::Time::fixedDeltaTime);
    ASSERT_EQ(battle_->LinkList().size(), 2u);
    EXPECT_EQ(battle_->LinkList()[1].Get(), gems[0]);
}

TEST_F(BattleSceneTest, AMonsterWithoutWoundColourShowsItsHitPoints) {
    OpenBattle(30, kSlimeAt55);
    auto* slime = dynamic_cast<EnemyBase*>(At(5, 5));
    ASSERT_NE(slime, nullptr);
    // The premise of the test: with a wound colour, the neutral backing expected below would not
    // be the right one.
    ASSERT_EQ(slime->WoundType(), ObjectTypeEnum::None);
    auto entry = BoardEntry(eng::ScriptRunner::Dump()["battle"], 5, 5);
    EXPECT_EQ(entry["hpText"], "3");
    EXPECT_EQ(entry["hpDrawn"], true);
    auto* status = dynamic_cast<ObjStatusScript*>(slime->Status.Get());
    ASSERT_NE(status, nullptr);
    auto* back = status->hpBack.Get();
    ASSERT_NE(back, nullptr);
    // Asked through the hierarchy, so a backing under a hidden parent fails as well.
    EXPECT_TRUE(back->gameObject()->activeInHierarchy());
    EXPECT_EQ(back->color, ObjStatusScript::NeutralBack());
}

TEST_F(BattleSceneTest, TappingAFarMonsterShowsItsPlateAndASecondTapHidesIt) {
    OpenBattle(30, kSlimeAt55);
    // A script line with a single cell acts as a tap.
    Run("cells 5,5\nwait 0.1");
    auto j = eng::ScriptRunner::Dump()["battle"];
    ASSERT_TRUE(j["infoPlate"].is_array()) << j["infoPlate"];
    // The order of the lines matters: the name, current and full hit points, what hurts it, and
    // how it behaves.
    EXPECT_EQ(j["infoPlate"],
              nlohmann::json::array({"史莱姆", "生命 3/3", "任何连线都能伤害它", "向你靠近，攻击上下左右相邻的格子"}));
    // The plate stands clear of the monster it describes.
    auto* ui = battle_->gameObject()->GetComponent<BattleUIManager>();
    ASSERT_NE(ui, nullptr);
    auto* plate = ui->currentInfoPlate.Get();
    ASSERT_NE(plate, nullptr);
    auto* rect = plate->gameObject()->GetComponent<eng::UIRect>();
    eng::Vec2 centre = rect->ScreenPosition();
    eng::Vec2 slime = eng::ScriptRunner::WorldToCanvas(At(5, 5)->transform().position().xy());
    // More than half the plate's height between the centres puts the monster's centre above or
    // below the plate. For a plate 300 high that means more than 150. The horizontal distance does
    // not matter then.
    EXPECT_GT(std::abs(centre.y - slime.y), rect->size.y / 2);

    Run("cells 5,5\nwait 0.1");
    EXPECT_TRUE(eng::ScriptRunner::Dump()["battle"]["infoPlate"].is_null());
    // A tap on a stone or a gem out of reach gets a plate too.
    Run("cells 8,8\nwait 0.1");
    j = eng::ScriptRunner::Dump()["battle"];
    ASSERT_TRUE(j["infoPlate"].is_array());
    // Only a name and at least one more line are asked for, so the check does not depend on what
    // exactly stands in this corner.
    EXPECT_GE(j["infoPlate"].size(), 2u);
}

// Each plate says what is true of its object: a side it can only be hurt
// from, a fountain that is drunk and not worn down, what a bomb's number counts.
TEST_F(BattleSceneTest, PlatesSayHowEachObjectIsHurtAndWhatItsNumberCounts) {
    struct Case {
        const char* prefab;
        std::vector<std::string> lines;
    };
    // Each case differs in what the plate has to explain: the fountain has no hit point line at
    // all, and the two bombs get a fifth line because their numbers count different things, rounds
    // for one and gems for the other.
    const Case cases[] = {
        {"Enemies/WhiteSlime", {"白史莱姆", "生命 4/4", "只有从下方连线才能伤害它", "向你靠近，攻击周围一圈的格子"}},
        {"Nature/Fountain", {"泉水", "连线不会伤害它", "连线到它，可以喝一次泉水恢复生命"}},
        {"Nature/Bomb",
         {"炸弹", "生命 3/3", "任何连线都能伤害它", "倒数归零时爆炸，伤害周围的一切", "数字是爆炸前剩下的回合数"}},
        {"Nature/ColorBombBlue",
         {"彩色炸弹", "生命 4/4", "任何连线都能伤害它", "收集同色宝石会点燃它，爆炸伤害周围的一切",
          "数字是能量满后还要收集的蓝色宝石数"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.prefab);
        // Each case gets a new world and game state, so a plate or battle from the case before
        // cannot answer for this one.
        eng::World::Reset();
        GameManager::Reset();
        // The raw string stops inside the ObjectPrefab value; the case's name completes the path
        // and the last piece closes the quote and the brace. Nature/Bomb becomes
        // Prefabs/Battle/Nature/Bomb.
        OpenBattle(30, std::string(R"(, {"BattlePos": [6, 6], "ObjectPrefab": "Prefabs/Battle/)") + c.prefab + "\"}");
        Run("wait 0.5\ncells 6,6\nwait 0.1");
        auto plate = eng::ScriptRunner::Dump()["battle"]["infoPlate"];
        // Has to hold before the conversion below, which throws on a null plate.
        ASSERT_TRUE(plate.is_array()) << plate;
        auto lines = plate.get<std::vector<std::string>>();
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(BattleSceneTest, RetryOnTheLoseScreenOpensTheSameStageAgain) {
    OpenBattle(30);
    // Called directly, so the lose screen is reached without playing a losing battle.
    battle_->Lose();
    LoseResultScript* lose = nullptr;
    ASSERT_TRUE(RunWhile(
        [&] {
            // The search goes on each frame until the screen exists; after that the pointer is
            // kept and only its readiness is waited for.
            for (auto& root : eng::World::ActiveScene()->Roots())
                if (!lose) lose = root->GetComponentInChildren<LoseResultScript>();
            return !lose || !lose->ConfirmReady();
        },
        10));
    EXPECT_TRUE(eng::ScriptRunner::Dump()["result"]["confirmPressable"].get<bool>());
    ASSERT_NE(lose->btnRetry.Get(), nullptr);
    EXPECT_EQ(lose->reasonText->GetText(), "生命值耗尽了");
    ASSERT_TRUE(lose->btnRetry->Click());
    eng::Ref<BattleManager> old(battle_);
    // The old battle has to be gone first, or its own state could end the wait. The order of the
    // tests also matters: FindBattle may give null between the two scenes, and the step is read
    // only once it does not.
    ASSERT_TRUE(RunWhile([&] { return old || !FindBattle() || FindBattle()->CurrentStep != Step::PlayerLink; }, 10));
    auto* again = FindBattle();
    EXPECT_EQ(eng::World::ActiveScene()->name(), "Battle");
    EXPECT_EQ(again->CurrentStage()->StageName, "9-1");
    // Round 1 shows that the stage started over and was not resumed.
    EXPECT_EQ(again->CurrentStage()->Round, 1);
}

// The tutorial's bubble never covers what it talks about: checked at every
// text it shows, through the real stage 1-1.
TEST_F(BattleSceneTest, TheTutorialBubbleStandsClearOfWhatItExplains) {
    GameManager::Instance().CurrentBattleStage = "1-1";
    Run("scene Battle");
    int texts = 0;
    std::string last;
    ASSERT_TRUE(RunWhile(
        [&] {
            auto* battle = FindBattle();
            // The tutorial is over when the player's turn is open and no longer paused; that ends
            // the wait.
            if (battle && battle->CurrentStep == Step::PlayerLink && !battle->Pause) return false;
            for (auto& root : eng::World::ActiveScene()->Roots())
                for (auto* d : root->GetComponentsInChildren<DialogScript>()) {
                    auto* m = d->message.Get();
                    // Each text is examined once, on the first frame it is practically opaque. The
                    // same text shown twice in a row would count as one.
                    if (!m || m->text.empty() || m->text == last || m->color.a < 0.99f) continue;
                    last = m->text;
                    ++texts;
                    auto* bubble = d->border->gameObject()->GetComponent<eng::UIRect>();
                    // Two boxes overlap only when they do so on both axes, hence the && inside
                    // EXPECT_FALSE below. With a bubble of 600 by 200, a point straight above its
                    // centre is clear from 190 units on: half the height plus the 90 of margin.
                    eng::Vec2 c = bubble->ScreenPosition(), half = bubble->size * 0.5f;
                    // Each point is the centre of a thing about 120 units wide (the damage
                    // number, the marker, the hand): it keeps 90 units clear of the bubble.
                    for (eng::Vec2 p : d->KeepClearPoints())
                        EXPECT_FALSE(std::abs(p.x - c.x) < half.x + 90 && std::abs(p.y - c.y) < half.y + 90)
                            << "\"" << last << "\" covers (" << p.x << ", " << p.y << ")";
                    // The whole bubble has to fit the 1080 by 1920 canvas, not just its centre:
                    // one 800 wide may have its centre from x 400 to 680.
                    EXPECT_TRUE(c.x - half.x >= 0 && c.x + half.x <= 1080 && c.y - half.y >= 0 && c.y + half.y <= 1920)
                        << "\"" << last << "\" leaves the screen";
                    // Nor what the top of the screen keeps showing: the goal's count, the round, the settings.
                    auto* ui = battle ? battle->gameObject()->GetComponent<BattleUIManager>() : nullptr;
                    if (!ui) continue;
                    std::vector<eng::GameObject*> top = {ui->roundText->gameObject(), ui->btnConfig->gameObject()};
                    // The bars are collected from the canvas instead of being named, so the check
                    // holds for whatever bars the stage puts there.
                    for (auto* bar : ui->mainCanvas->GetComponentsInChildren<ProgressBarBase>())
                        for (auto* t : bar->gameObject()->GetComponentsInChildren<eng::Text>())
                            top.push_back(t->gameObject());
                    for (auto* g : top) {
                        auto* r = g->GetComponent<eng::UIRect>();
                        eng::Vec2 p = r->ScreenPosition(), h = r->size * 0.5f;
                        // The same overlap test as above, with the other rectangle's own half size
                        // in place of the fixed margin.
                        EXPECT_FALSE(std::abs(p.x - c.x) < half.x + h.x && std::abs(p.y - c.y) < half.y + h.y)
                            << "\"" << last << "\" covers " << g->name;
                    }
                }
            return true;
        },
        90));
    // Without this count the test would pass even if no bubble ever appeared, as the checks inside
    // the loop would not run.
    EXPECT_EQ(texts, 9) << "each of the tutorial's texts was looked at";
}

// The texts about the number over the chain, the monster and the confirm
// button ring the real thing; the others ring nothing. Through the real stage 1-1.
TEST_F(BattleSceneTest, TheTutorialRingsWhatItSpeaksOf) {
    GameManager::Instance().CurrentBattleStage = "1-1";
    Run("scene Battle");
    std::vector<std::string> ringed;
    std::string last;
    ASSERT_TRUE(RunWhile(
        [&] {
            auto* battle = FindBattle();
            if (battle && battle->CurrentStep == Step::PlayerLink && !battle->Pause) return false;
            for (auto& root : eng::World::ActiveScene()->Roots())
                for (auto* d : root->GetComponentsInChildren<DialogScript>()) {
                    auto* m = d->message.Get();
                    if (!m || m->text.empty() || m->text == last || m->color.a < 0.99f) continue;
                    last = m->text;
                    auto* ring = d->ring.Get();
                    EXPECT_NE(ring, nullptr);
                    // The text is already stored in last, so it is not looked at again. A ring has
                    // to be fully visible by the time its text is, or the text counts as not
                    // ringed.
                    if (!ring || ring->color.a < 0.99f) continue;
                    ringed.push_back(m->text);
                    // Where the thing spoken of really is, and how wide it is drawn.
                    eng::Vec2 at;
                    float wide = 0;
                    auto* ui = battle->gameObject()->GetComponent<BattleUIManager>();
                    if (m->text == Local::GetUILocal(UIText::Toturial7)) {
                        EnemyBase* slime = nullptr;
                        for (auto& o : battle->ObjList())
                            if (auto* e = dynamic_cast<EnemyBase*>(o.Get())) slime = e;
                        // Ends the wait early; the text about the confirm button is then not
                        // reached and the comparison at the end fails.
                        if (!slime) return false;
                        at = eng::ScriptRunner::WorldToCanvas(slime->transform().position().xy());
                        wide = 100;
                    } else if (m->text == Local::GetUILocal(UIText::Toturial8)) {
                        auto* r = battle->BtnConfirmLink()->gameObject()->GetComponent<eng::UIRect>();
                        at = r->ScreenPosition();
                        // The button's width comes from its own rectangle, while the monster and
                        // the number use fixed widths in canvas units.
                        wide = r->size.x;
                    } else if (m->text == Local::GetUILocal(UIText::Toturial6)) {
                        auto* num = ui->linkTarget->AttackNum.Get();
                        at = num->gameObject()->GetComponent<eng::UIRect>()->ScreenPosition();
                        wide = 60;
                    }
                    auto* r = ring->gameObject()->GetComponent<eng::UIRect>();
                    EXPECT_NEAR(r->ScreenPosition().x, at.x, 1) << last;
                    EXPECT_NEAR(r->ScreenPosition().y, at.y, 1) << last;
                    // The ring's clear middle holds the thing.
                    EXPECT_GE(r->size.x * 0.7f, wide) << last;
                }
            return true;
        },
        90));
    // Compares the whole list, so a ring around any other text fails as much as one that does not
    // appear. The texts are looked up by key and do not tie the test to one language.
    EXPECT_EQ(ringed,
              (std::vector<std::string>{Local::GetUILocal(UIText::Toturial6), Local::GetUILocal(UIText::Toturial7),
                                        Local::GetUILocal(UIText::Toturial8)}));
}

// A drop on an edge cell keeps its count inside the board's frame; one in
// the middle stands on its object.
TEST_F(BattleSceneTest, DropCountsStayInsideTheBoard) {
    OpenBattle(30);
    auto* ui = battle_->gameObject()->GetComponent<BattleUIManager>();
    ASSERT_NE(ui, nullptr);
    auto screenOf = [](ObjectBase* o) { return eng::ScriptRunner::WorldToCanvas(o->transform().position().xy()); };
    // These are the centres of two opposite corner cells, not the edges of the board. The bounds
    // below rely on canvas coordinates growing with column and row.
    eng::Vec2 lo = screenOf(At(0, 0)), hi = screenOf(At(8, 8));
    // Columns 0 and 8 are eight cells apart, so a sixteenth of the distance is half a cell: 880
    // between the centres gives 55. The frame reaches that far beyond the corner centres.
    float halfCell = (hi.x - lo.x) / 16;
    for (auto [x, y] : {std::pair{0, 0}, std::pair{8, 8}, std::pair{0, 8}, std::pair{4, 4}}) {
        ObjectBase* obj = At(x, y);
        ui->AddItem(obj, {RewardItemModel{nullptr, 2, 100}});
        // The label is found as the canvas's newest child, so nothing else may be added to the
        // canvas between AddItem and this line.
        auto* rect = ui->mainCanvas->Children().back()->GetComponent<eng::UIRect>();
        eng::Vec2 c = rect->ScreenPosition(), half = rect->size * 0.5f;
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_GE(c.x - half.x, lo.x - halfCell - 0.5f);
        EXPECT_LE(c.x + half.x, hi.x + halfCell + 0.5f);
        EXPECT_GE(c.y - half.y, lo.y - halfCell - 0.5f);
        EXPECT_LE(c.y + half.y, hi.y + halfCell + 0.5f);
        // Only the middle cell has room on all sides, so only its label must sit exactly on the
        // object; the ones in the corners may be moved inwards.
        if (x == 4) {
            EXPECT_NEAR(c.x, screenOf(obj).x, 0.5f);
            EXPECT_NEAR(c.y, screenOf(obj).y, 0.5f);
        }
    }
}

}  // namespace
