/*
 * Runs the stage map scene as a player meets it: gates, hint, hearts, red point, area sign and the
 * buttons that leave for other scenes. A test first puts progress into GameManager, then calls
 * LoadMap, and then looks at the widgets or taps them, with engine frames in between. GameManager,
 * UserData and ComplianceService are shared by the whole process, so the fixture resets them on
 * both sides of a test. Changes to the records are made before the load, and a test that changes
 * them again loads the map again. A few tests build a small object tree by hand instead of loading
 * the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRect.h"
#include "game/presentation/PlayerHeartScript.h"
#include "game/progress/UserData.h"
#include "game/services/ComplianceService.h"
#include "game/stagemap/AreaSignScript.h"
#include "game/stagemap/CampPlaceholderScript.h"
#include "game/stagemap/Stage1GateScript.h"
#include "game/stagemap/StageCameraScript.h"
#include "game/stagemap/StageGateScript.h"
#include "game/stagemap/StageSceneManager.h"
#include "game/state/GameManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Look = Stage1GateScript::Look;

// Writes a stage record straight into the state, past the rules a battle would apply, which lets a
// test set up statuses that play might not produce. The area's entry is created on first use; a
// stage is appended without looking for an existing one, so calling this twice for one stage
// leaves two records.
void Record(int area, int stage, StageStatus status) {
    auto& areas = GameManager::Instance().StagesRecord.AreaList();
    AreaRecordModel* a = nullptr;
    for (auto& r : areas)
        if (r.Area == area) a = &r;
    if (!a) {
        // The pointer is taken after the list has grown; one taken before could dangle, as growing
        // may move the entries.
        a = &areas.emplace_back();
        a->Area = area;
    }
    StageRecordModel s;
    s.Stage = stage;
    s.Status = status;
    a->StageList().push_back(s);
}

// Through the game state's own after-battle update, as a won battle does it.
void WinStage(int area, int stage, const std::string& tag = "") {
    // Unlike Record, this also opens the following stage: after WinStage(1, 1), gate 1-1 is
    // finished and 1-2 is open.
    BattleOutcome outcome{3, 0, area, stage, tag};
    GameManager::Instance().SavePlayerAfterBattle(true, outcome, nullptr, nullptr, nullptr);
}

class StageMapTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameManager::Reset();
        // The save folder is looked up once; each test has its own.
        UserData::Reset();
        ComplianceService::Reset();
        // The progress as the start screen loads it, from the test's own folder.
        GameManager::Instance().Init();
    }
    void TearDown() override {
        // Undone in reverse: the game's state goes first, while the engine set up by the base
        // fixture still stands.
        GameManager::Reset();
        UserData::Reset();
        ComplianceService::Reset();
        EngineFixture::TearDown();
    }
    // Can be called again within a test to show changed progress. A failed ASSERT returns from
    // this helper alone and the calling test runs on, so the scene error in its message is the one
    // to read first.
    void LoadMap() {
        eng::World::LoadScene("Stage");
        eng::Engine::Instance().Frame(0.02);
        eng::Engine::Instance().Frame(0.02);
        ASSERT_NE(StageSceneManager::Find(), nullptr) << eng::World::LastSceneError();
    }
    // Searches whichever scene is active at the moment of the call, so objects have to be looked
    // up again after another LoadMap.
    static eng::GameObject* Object(const std::string& path) { return eng::World::ActiveScene()->Find(path); }
    // The key is area, dash, stage: "1-3" leads to Map/Near/Gates/Gate1-3. A key without an object
    // gives null, which callers that use the gate directly do not check.
    static Stage1GateScript* Gate(const std::string& key) {
        auto* g = Object("Map/Near/Gates/Gate" + key);
        return g ? g->GetComponent<Stage1GateScript>() : nullptr;
    }
};

// What each look shows, widget by widget.
void ExpectLook(Stage1GateScript* gate, Look look) {
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->CurrentLook(), look) << "stage " << gate->area << "-" << gate->stageNum;
    // The three looks differ by more than the picture: locked shows the lock, hides the number and
    // refuses clicks; open adds the arrow; finished has neither arrow nor lock but can still be
    // clicked for a replay.
    EXPECT_EQ(gate->btnGate->interactable, look != Look::Locked);
    EXPECT_EQ(gate->arrow->activeSelf(), look == Look::Open);
    EXPECT_EQ(gate->lockImg->activeSelf(), look == Look::Locked);
    EXPECT_EQ(gate->stageNumTxt->activeSelf(), look != Look::Locked);
    if (look != Look::Locked) {
        EXPECT_EQ(gate->stageNumTxt->GetText(), std::to_string(gate->stageNum));
    }
    auto* img = gate->GetComponent<eng::Image>();
    ASSERT_NE(img, nullptr);
    ASSERT_NE(img->sprite, nullptr);
    // The expected picture comes from the gate's own fields, because boss gates name a different
    // open sprite than ordinary ones.
    const std::string& want = look == Look::Locked ? gate->lockedSprite
                              : look == Look::Open ? gate->openSprite
                                                   : gate->finishedSprite;
    EXPECT_EQ(img->sprite->Path(), want);
}

TEST_F(StageMapTest, MapHoldsTheGatesOfAreasOneAndTwo) {
    LoadMap();
    auto gates = eng::World::ActiveScene()->Find("Map/Near/Gates")->GetComponentsInChildren<Stage1GateScript>(true);
    ASSERT_EQ(gates.size(), 33u);
    // Relies on the gates' order under their parent: indices 0 to 20 are 1-1 to 1-21, and 21 to 32
    // are 2-1 to 2-12, as 21 - 20 = 1 and 32 - 20 = 12.
    for (int i = 0; i < 33; ++i) {
        EXPECT_EQ(gates[i]->area, i < 21 ? 1 : 2);
        EXPECT_EQ(gates[i]->stageNum, i < 21 ? i + 1 : i - 20);
    }
    for (const char* boss : {"1-10", "1-20", "2-12"}) EXPECT_EQ(Gate(boss)->openSprite, "Sprites/Map/BossGate") << boss;
    EXPECT_EQ(Gate("1-9")->openSprite, "Sprites/Map/GateOpen");
    EXPECT_EQ(Gate("2-11")->openSprite, "Sprites/Map/GateOpen");
}

// A tap on a locked gate says which win opens it; a drag over one says nothing.
TEST_F(StageMapTest, TappingALockedGateSaysWhichWinOpensIt) {
    LoadMap();
    auto* map = StageSceneManager::Find();
    // With equal points this is a tap, with different ones a drag. The frame after each event lets
    // the map and the UI see press, move and lift separately.
    auto tap = [](eng::Vec2 at, eng::Vec2 to) {
        eng::Input::PointerDown(0, at);
        eng::Engine::Instance().Frame(0.02);
        eng::Input::PointerMove(0, to);
        eng::Engine::Instance().Frame(0.02);
        eng::Input::PointerUp(0, to);
        eng::Engine::Instance().Frame(0.02);
    };
    eng::Vec2 at = eng::UI::WorldToScreenPoint(Gate("1-3")->transform().position());
    tap(at, at + eng::Vec2{0, 200});
    EXPECT_EQ(map->ShownHint(), nullptr) << "a drag";
    // Worked out afresh, since a drag can scroll the map and leave the old screen point beside the
    // gate.
    at = eng::UI::WorldToScreenPoint(Gate("1-3")->transform().position());
    tap(at, at);
    ASSERT_NE(map->ShownHint(), nullptr);
    // The hint names the stage just before the locked one, here 1-2 for gate 1-3.
    EXPECT_EQ(map->ShownHint()->text, "通过第 1-2 关后开启");
    EXPECT_EQ(StageSceneManager::LockedHint(Gate("1-1")), "") << "an open gate has none";
    eng::Engine::Instance().Advance(2.5);
    EXPECT_EQ(map->ShownHint(), nullptr) << "it goes by itself";
}

// The map opens where the player was: the gate just played, the one a first
// win opened, or (from the title) the newest open gate.
TEST_F(StageMapTest, TheMapOpensAtTheGateThePlayerIsAt) {
    // With area 2 won up to 2-4, gate 2-5 is open but not won. Having played 2-4 therefore leads
    // on to 2-5, while after 1-15, whose next stage was won long ago, the map stays at 1-15.
    const struct {
        const char* name;
        int wonUpTo2;  // area 2 won from 2-1 to this stage (0: none)
        const char* played;
        const char* shown;
    } cases[] = {
        {"fresh from the title", 0, "", "1-1"}, {"from the title with area 2 under way", 4, "", "2-5"},
        {"after a first win", 4, "2-4", "2-5"}, {"after a replay of an old stage", 4, "1-15", "1-15"},
        {"after a loss", 4, "2-5", "2-5"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The game state and the world start over for each case, but UserData does not, so wins
        // saved by one case may be loaded by the next. The case that needs a fresh save has to
        // stay first.
        GameManager::Reset();
        eng::World::Reset();
        // Loaded as the start screen loads it; the wins are saved through it.
        GameManager::Instance().Init();
        if (c.wonUpTo2 > 0) {
            for (int s = 1; s <= 21; ++s) WinStage(1, s);
            for (int s = 1; s <= c.wonUpTo2; ++s) WinStage(2, s);
        }
        // Set after the wins and before the load, so the scene already finds the stage just played
        // when it starts.
        GameManager::Instance().CurrentBattleStage = c.played;
        LoadMap();
        ASSERT_NE(Gate(c.shown), nullptr);
        EXPECT_EQ(StageSceneManager::Find()->GateToShow(), Gate(c.shown));
        const float y = Gate(c.shown)->transform().position().y;
        // The view reaches from -63.5 to 63.5; the gate must lie at least 10 units inside, between
        // -53.5 and 53.5, not half cut off at an edge.
        EXPECT_TRUE(y > -63.5f + 10 && y < 63.5f - 10) << "on screen: " << y;
    }
}

// The drag reaches both ends of the map: the first gate at the start, the
// last one when dragged all the way (the map is two sections tall, so the
// lower end of the drag comes from the height of its pictures).
TEST_F(StageMapTest, TheDragReachesTheFirstAndTheLastGate) {
    LoadMap();
    auto* drag = eng::World::ActiveScene()->Find("Map")->GetComponent<StageCameraScript>();
    ASSERT_NE(drag, nullptr);
    // Half of the view's height of 127 units.
    const float half = 63.5f;
    auto visible = [&](const char* key) {
        float y = Gate(key)->transform().position().y;
        return y > -half && y < half;
    };
    // The near layer can travel from 127 down to -254, which is 381 units or three view heights.
    EXPECT_FLOAT_EQ(drag->MinY, -254.f);
    EXPECT_TRUE(visible("1-1"));
    EXPECT_FALSE(visible("2-12"));
    // A finger dragging down, 2000 pixels a frame, again and again.
    auto dragBy = [](float dy) {
        // One drag of 2000 pixels is about 132 units, so three cover the 381 units of travel;
        // twelve leave plenty to spare and also push against the end.
        for (int i = 0; i < 12; ++i) {
            eng::Input::PointerDown(0, {540, 900});
            eng::Engine::Instance().Frame(0.02);
            eng::Input::PointerMove(0, {540, 900 + dy});
            eng::Engine::Instance().Frame(0.02);
            eng::Input::PointerUp(0, {540, 900 + dy});
            eng::Engine::Instance().Frame(0.02);
        }
    };
    dragBy(-2000);
    EXPECT_FLOAT_EQ(drag->nearObject->transform().position().y, -254.f);
    EXPECT_TRUE(visible("2-12"));
    // At the far end area 1's last gate has to be gone, which shows that the map really moved and
    // that 2-12 was not in view all along.
    EXPECT_FALSE(visible("1-21"));
    dragBy(2000);
    EXPECT_FLOAT_EQ(drag->nearObject->transform().position().y, 127.f);
    EXPECT_TRUE(visible("1-1"));
}

// Area 2's name stands on the map where its gates begin; while all of them
// are above the view a plate at the top points up to it, and a tap on the
// plate scrolls up to the area's first gate, where the plate goes.
TEST_F(StageMapTest, AreaTwoIsNamedWhereItBeginsAndSignedWhileAboveTheView) {
    LoadMap();
    auto* banner = Object("Map/Near/Gates/Area2Banner/name");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetComponent<eng::Text>()->text, "琉璃深处");
    // Heights are compared in the same frame, so the result does not depend on where the map is
    // scrolled.
    const float at = banner->transform().position().y;
    EXPECT_GT(at, Gate("1-21")->transform().position().y);
    EXPECT_LT(at, Gate("2-1")->transform().position().y);

    auto* plate = Object("Canvas/AreaSign/plate");
    ASSERT_NE(plate, nullptr);
    ASSERT_TRUE(plate->activeSelf()) << "1-1 in view, area 2 far above";
    EXPECT_EQ(Object("Canvas/AreaSign/plate/name")->GetComponent<eng::Text>()->text, "琉璃深处");
    // Tapped through the real input: the finger lifting off starts the scroll.
    eng::Vec2 on = eng::UI::WorldToScreenPoint(plate->transform().position());
    eng::Input::PointerDown(0, on);
    eng::Engine::Instance().Frame(0.02);
    eng::Input::PointerUp(0, on);
    // One second in steps of 0.02, so the scroll is played over 50 frames and not in a single
    // jump.
    eng::Engine::Instance().Advance(1.0, 0.02);
    const float y = Gate("2-1")->transform().position().y;
    EXPECT_NEAR(y, 0, 0.5) << "the first gate of area 2 in the middle";
    EXPECT_FALSE(plate->activeSelf());

    // Scrolled back down step by step, the plate comes back once 2-1 is out of view above.
    auto* drag = eng::World::ActiveScene()->Find("Map")->GetComponent<StageCameraScript>();
    bool seen = false;
    for (int i = 0; i < 80 && !seen; ++i) {
        // A positive amount raises the near layer, which takes gate 2-1 upwards and out of the
        // view.
        drag->Scroll(1);
        eng::Engine::Instance().Frame(0.02);
        seen = plate->activeSelf();
        const float gate = Gate("2-1")->transform().position().y;
        // Compared at each step in both directions, so a plate that returns too early fails just
        // as one that returns too late.
        EXPECT_EQ(seen, gate > 63.5f - AreaSignScript::InViewMargin) << gate;
    }
    EXPECT_TRUE(seen);
}

// The plate is a button over the map: wherever the map stands while it shows,
// it covers no gate a finger may want (locked ones answer a tap too) and no
// other button of the screen.
TEST_F(StageMapTest, TheAreaSignCoversNoGateAndNoButtonWhileItShows) {
    LoadMap();
    auto onScreen = [](const eng::GameObject& g) { return g.GetComponent<eng::UIRect>()->ScreenRect(); };
    // Strict comparisons: rectangles that merely share an edge do not count as overlapping.
    auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    auto* plate = Object("Canvas/AreaSign/plate");
    ASSERT_NE(plate, nullptr);
    // Gathered once, whether or not they can be seen now; the loop below leaves out those that are
    // inactive at each position. The plate is a button as well and is kept out, as it would
    // overlap itself.
    std::vector<eng::GameObject*> targets;
    for (auto* gate : Object("Map")->GetComponentsInChildren<StageGateBase>(true))
        targets.push_back(gate->gameObject());
    for (auto* button : Object("Canvas")->GetComponentsInChildren<eng::Button>(true))
        if (button->gameObject() != plate) targets.push_back(button->gameObject());
    // Guards against an empty success: if the search stopped finding gates or buttons, the overlap
    // checks below would pass without testing anything.
    for (auto* must : {Gate("1-12")->gameObject(), Gate("2-1")->gameObject(), Object("Canvas/btnSettings")})
        ASSERT_NE(std::find(targets.begin(), targets.end(), must), targets.end()) << must->name;

    // From the map's foot (where it opens) to its top, a finger's width at a time.
    auto* drag = Object("Map")->GetComponent<StageCameraScript>();
    float shownFrom = 0, shownTo = 0;
    bool shown = false;
    do {
        eng::Engine::Instance().Frame(0.02);
        // In a do-while, continue jumps to the condition, so the map is still scrolled on while
        // the plate is hidden.
        if (!plate->activeInHierarchy()) continue;
        const float at = drag->nearObject->transform().position().y;
        // Keeps the first height at which the plate showed, while shownTo follows along to the
        // last one.
        shownFrom = shown ? shownFrom : at;
        shownTo = at;
        shown = true;
        const eng::Rect sign = onScreen(*plate);
        for (auto* t : targets) {
            if (!t->activeInHierarchy()) continue;
            const eng::Rect r = onScreen(*t);
            EXPECT_FALSE(overlap(sign, r)) << t->name << " under the plate with the near layer at " << at;
        }
    } while (drag->Scroll(-0.5f) != 0);
    ASSERT_TRUE(shown);
    // The plate shows from the opening position at the foot of the map, and shownTo below 0 means
    // it was still there after the near layer had come down by more than 127 units.
    EXPECT_FLOAT_EQ(shownFrom, StageCameraScript::MaxY);
    EXPECT_LT(shownTo, 0) << "the plate shows over most of area 1's climb";
}

// With area 2 under way the map opens there, and no plate points up.
TEST_F(StageMapTest, NoAreaSignOnceTheAreaIsInView) {
    // Area 1 is won completely and area 2 up to 2-4, so the map opens at 2-5 and gates of area 2
    // are already in view.
    for (int s = 1; s <= 21; ++s) WinStage(1, s);
    for (int s = 1; s <= 4; ++s) WinStage(2, s);
    LoadMap();
    EXPECT_FALSE(Object("Canvas/AreaSign/plate")->activeSelf());
}

struct LookCase {
    const char* name;
    // A plain function pointer, so the lambdas in the cases cannot capture; they reach the state
    // through GameManager::Instance().
    void (*prepare)();
    std::vector<std::pair<const char*, Look>> looks;
};
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class GateLookTest : public StageMapTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(GateLookTest, GatesShowTheirRecords) {
    // Runs after the fixture has loaded the fresh progress and before the map is loaded, so the
    // gates start from the prepared records.
    GetParam().prepare();
    LoadMap();
    for (auto& [key, look] : GetParam().looks) ExpectLook(Gate(key), look);
}

// Without a record for its area, a first stage is open: 1-1 and 2-1 on a fresh save. Once the area
// has a record, a stage missing from it is locked, even the first: a lone record for 2-3 locks
// 2-1, while 1-1 stays open because area 1 has none. A record with status None counts as locked
// too.
INSTANTIATE_TEST_SUITE_P(
    Records, GateLookTest,
    ::testing::Values(LookCase{"FreshSave",
                               [] {},
                               {{"1-1", Look::Open},
                                {"1-2", Look::Locked},
                                {"1-10", Look::Locked},
                                {"1-21", Look::Locked},
                                {"2-1", Look::Open},
                                {"2-2", Look::Locked},
                                {"2-12", Look::Locked}}},
                      LookCase{
                          "AfterWinningOneOne",
                          [] { WinStage(1, 1); },
                          {{"1-1", Look::Finished}, {"1-2", Look::Open}, {"1-3", Look::Locked}, {"2-1", Look::Open}}},
                      LookCase{"NoneRecordIsLocked",
                               [] {
                                   Record(1, 1, StageStatus::Finished);
                                   Record(1, 2, StageStatus::None);
                               },
                               {{"1-1", Look::Finished}, {"1-2", Look::Locked}}},
                      LookCase{"AreaRecordWithoutTheStage",
                               [] { Record(2, 3, StageStatus::Unlocked); },
                               {{"2-1", Look::Locked}, {"1-1", Look::Open}}},
                      LookCase{"DeveloperEditionOpensEverything",
                               [] {
                                   // The win gives 1-1 a finished record, so the case shows that
                                   // the flag overrides records that exist as well as missing
                                   // ones: 1-1 turns from finished to open.
                                   WinStage(1, 1);
                                   GameManager::Instance().DevelopVersion = true;
                               },
                               {{"1-1", Look::Open},
                                {"1-2", Look::Open},
                                {"1-20", Look::Open},
                                {"1-21", Look::Open},
                                {"2-1", Look::Open}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeartCase {
    int hpMax, hp;
    // The expected scale of each heart and width of their row.
    float scale, width;
};
void PrintTo(const HeartCase& c, std::ostream* os) { *os << "HPMax " << c.hpMax << ", HP " << c.hp; }

class HeartRowTest : public StageMapTest, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(HeartRowTest, HeartsFollowThePlayerRecord) {
    auto& basic = GameManager::Instance().PlayerBasic;
    // Set before the load, as the map builds its row of hearts from the player record.
    basic.HPMax = GetParam().hpMax;
    basic.HP = GetParam().hp;
    LoadMap();
    auto* m = StageSceneManager::Find();
    ASSERT_EQ(m->playerHearts.size(), static_cast<size_t>(GetParam().hpMax));
    EXPECT_FLOAT_EQ(m->heartContainer->size.x, GetParam().width);
    EXPECT_FLOAT_EQ(m->heartContainer->size.y, 240.f);
    for (int i = 0; i < GetParam().hpMax; ++i) {
        auto* h = m->playerHearts[i].Get();
        ASSERT_NE(h, nullptr);
        // Hearts fill from the left of the list: with HP 2 of 5, hearts 0 and 1 are full and 2 to
        // 4 are empty; with HP 0 none is full.
        EXPECT_EQ(h->ShowsFull(), i < GetParam().hp) << "heart " << i;
        EXPECT_FLOAT_EQ(h->transform().localScale().x, GetParam().scale);
        EXPECT_EQ(h->gameObject()->parent(), m->heartContainer->gameObject());
    }
}

// The row is 80 units a heart plus 70: 3 give 310, 5 give 470 and 6 give 550. At six hearts the
// scale drops from 0.7 to 0.6, though the width still grows by the same 80.
INSTANTIATE_TEST_SUITE_P(Rows, HeartRowTest,
                         ::testing::Values(HeartCase{3, 3, 0.7f, 310}, HeartCase{5, 2, 0.7f, 470},
                                           HeartCase{6, 6, 0.6f, 550}, HeartCase{6, 0, 0.6f, 550}),
                         [](const auto& info) {
                             return "HPMax" + std::to_string(info.param.hpMax) + "HP" + std::to_string(info.param.hp);
                         });

TEST_F(StageMapTest, RedPointOnlyForAnUnreadBuildingBlueprint) {
    LoadMap();
    auto* point = StageSceneManager::Find()->redPoint.Get();
    ASSERT_NE(point, nullptr);
    EXPECT_FALSE(point->activeSelf());

    // A weapon blueprint alone must not light the point. It stays in the list for the next step,
    // where the building blueprint beside it is enough.
    GameManager::Instance().RedPoints.PointList().push_back({"IronSwordBlueprint", ItemType::WeaponBlueprint});
    LoadMap();
    // Fetched again from the manager, since the earlier pointer belongs to the map loaded before.
    EXPECT_FALSE(StageSceneManager::Find()->redPoint->activeSelf());

    GameManager::Instance().RedPoints.PointList().push_back({"CabinBlueprint", ItemType::BuildingBlueprint});
    LoadMap();
    EXPECT_TRUE(StageSceneManager::Find()->redPoint->activeSelf());
}

TEST_F(StageMapTest, ChoosingAGateStoresItsStageAndOpensTheBattle) {
    Record(1, 1, StageStatus::Finished);
    // The first entries are the ones just recorded, as the fresh progress holds no area yet. The
    // tag should travel with the stage into the battle.
    GameManager::Instance().StagesRecord.AreaList()[0].StageList()[0].Tag = "1";
    Record(1, 2, StageStatus::Unlocked);
    LoadMap();
    auto* m = StageSceneManager::Find();

    // A locked gate does nothing.
    EXPECT_FALSE(Gate("1-3")->btnGate->Click());
    EXPECT_TRUE(m->CanOperat);

    // The choice is stored at the moment of the click, while the scene change still needs time;
    // CanOperat is cleared at once to hold off further input during that time.
    ASSERT_TRUE(Gate("1-1")->btnGate->Click());
    EXPECT_FALSE(m->CanOperat);
    EXPECT_EQ(GameManager::Instance().CurrentBattleStage, "1-1");
    EXPECT_EQ(GameManager::Instance().CurrentBattleStageTag, "1");

    // A second quick tap on another gate opens nothing more.
    Gate("1-2")->btnGate->Click();
    // Calls the gate directly, past its button, so the refusal has to come from the selection
    // itself and not just from a button that stopped reacting. Gate 2-1 is open here, so being
    // locked is not the reason.
    Gate("2-1")->SelectStage();
    EXPECT_EQ(GameManager::Instance().CurrentBattleStage, "1-1");
    EXPECT_EQ(GameManager::Instance().CurrentBattleStageTag, "1");

    eng::Engine::Instance().Advance(1.0, 0.02);
    EXPECT_EQ(eng::World::ActiveScene()->name(), "Battle");
}

TEST_F(StageMapTest, CampButtonGoesToTheCamp) {
    // Only where the button leads matters here, not what the camp holds.
    WriteAsset("Scenes/Camp.json", R"({"objects": [{"name": "CampRoot"}]})");
    LoadMap();
    auto* m = StageSceneManager::Find();
    ASSERT_TRUE(m->btnCamp->Click());
    EXPECT_FALSE(m->CanOperat);
    // Had this been accepted, the map would leave for Logo, so reaching Camp below proves the
    // refusal.
    m->Back();  // refused: a scene change is already running
    eng::Engine::Instance().Advance(1.0, 0.02);
    EXPECT_EQ(eng::World::ActiveScene()->name(), "Camp");
}

TEST_F(StageMapTest, TheHeartsPlateGoesToTheCampAskingForTheCabin) {
    WriteAsset("Scenes/Camp.json", R"({"objects": [{"name": "CampRoot"}]})");
    LoadMap();
    auto* m = StageSceneManager::Find();
    ASSERT_NE(m->btnHearts.Get(), nullptr);
    EXPECT_FALSE(GameManager::Instance().OpenCabinInCamp);
    ASSERT_TRUE(m->btnHearts->Click());
    EXPECT_FALSE(m->CanOperat);
    // The wish is kept in GameManager because it has to outlast the map scene; the plain camp
    // button takes the same way without this test's flag being part of its check.
    EXPECT_TRUE(GameManager::Instance().OpenCabinInCamp);
    eng::Engine::Instance().Advance(1.0, 0.02);
    EXPECT_EQ(eng::World::ActiveScene()->name(), "Camp");
}

TEST_F(StageMapTest, CampStandInReturnsToTheMapOnce) {
    auto* canvas = eng::GameObject::Create("Canvas");
    auto* btn = eng::GameObject::Create("btnBack", canvas);
    btn->AddComponent<eng::UIRect>();
    btn->AddComponent<eng::Image>();
    auto* button = btn->AddComponent<eng::Button>();
    auto* camp = canvas->AddComponent<CampPlaceholderScript>();
    // Wired up before the first frame, so the script has its button by the time it starts.
    camp->btnBack = button;
    eng::Engine::Instance().Frame(0.02);
    ASSERT_TRUE(button->Click());
    EXPECT_FALSE(camp->CanOperat);
    eng::Engine::Instance().Advance(1.0, 0.02);
    EXPECT_EQ(eng::World::ActiveScene()->name(), "Stage");
}

TEST_F(StageMapTest, BackButtonLogsOutAndReturnsToTheStartScreen) {
    LoadMap();
    // The service must have been entered first, or the check after the click would hold without
    // the button doing anything.
    ComplianceService::Initialise({});
    ComplianceService::EnterGame();
    ASSERT_TRUE(ComplianceService::Entered());
    ASSERT_TRUE(StageSceneManager::Find()->btnBack->Click());
    // Logging out happens within the click itself, before the change to Logo has run.
    EXPECT_FALSE(ComplianceService::Entered());
    eng::Engine::Instance().Advance(1.0, 0.02);
    EXPECT_EQ(eng::World::ActiveScene()->name(), "Logo");
}

// The standalone gate kind: mirrored on request, and its taps open nothing.
TEST_F(StageMapTest, SecondGateKindMirrorsAndOnlyLogsClick) {
    Record(1, 1, StageStatus::Finished);
    Record(1, 2, StageStatus::Unlocked);
    // Builds a gate from bare children. Only btnGate is assigned here; arrow, lockImg and
    // stageNumTxt, used further down, are filled in by the gate itself.
    auto make = [](int stageNum) {
        auto* root = eng::GameObject::Create("Gate" + std::to_string(stageNum));
        auto* btn = eng::GameObject::Create("btn", root);
        btn->AddComponent<eng::UIRect>();
        btn->AddComponent<eng::Image>();
        btn->AddComponent<eng::Button>();
        eng::GameObject::Create("arrow", root)->AddComponent<eng::Image>();
        eng::GameObject::Create("lock", root)->AddComponent<eng::Image>();
        eng::GameObject::Create("num", root)->AddComponent<eng::Text>();
        root->Find("num")->transform().SetLocalPosition({-5, 7, 0});
        auto* gate = root->AddComponent<StageGateScript>();
        gate->btnGate = btn->GetComponent<eng::Button>();
        // Number and mirroring are set before the first frame, after which the status and the
        // mirrored layout are checked.
        gate->stageNum = stageNum;
        gate->mirrior = true;
        return gate;
    };
    auto* open = make(2);
    auto* finished = make(1);
    eng::Engine::Instance().Frame(0.02);
    ASSERT_EQ(open->stageStatus(), StageStatus::Unlocked);
    ASSERT_EQ(finished->stageStatus(), StageStatus::Finished);
    EXPECT_TRUE(open->arrow->activeSelf());
    EXPECT_LT(open->btnGate->transform().localScale().x, 0);
    // Mirroring turns the button by a negative x scale, but the number is moved instead, from x -5
    // to 20 with y kept at 7, so its digits stay readable.
    EXPECT_EQ(open->stageNumTxt->transform().localPosition(), eng::Vec3(20, 7, 0));
    EXPECT_FLOAT_EQ(open->lockImg->transform().localPosition().x, 18);

    // Emptied first, so that an earlier message cannot satisfy the search. Both clicks are
    // accepted by the button, but just the open gate writes the line, and neither stores a stage
    // to play.
    eng::Log::Clear();
    ASSERT_TRUE(finished->btnGate->Click());
    EXPECT_FALSE(eng::Log::Contains("click"));
    ASSERT_TRUE(open->btnGate->Click());
    EXPECT_TRUE(eng::Log::Contains("click"));
    EXPECT_TRUE(GameManager::Instance().CurrentBattleStage.empty());
}

}  // namespace

namespace {

// Every gate's arrow, placed as when the gate opens, stays over the whole of its bob off
// every other gate; the hearts sit on their own plate.
TEST_F(StageMapTest, AnOpenGatesArrowNeverCoversAnotherGateAndTheHeartsHaveAPlate) {
    LoadMap();
    auto gates = eng::World::ActiveScene()->Find("Map/Near/Gates")->GetComponentsInChildren<Stage1GateScript>(true);
    ASSERT_GE(gates.size(), 2u);
    // Gives left, bottom, right and top around a centre. Local positions can be compared because
    // the gates share one parent; the arrow's offset is added to its own gate's position.
    auto boxOf = [](eng::GameObject* g, eng::Vec2 offset, eng::Vec2 size) {
        eng::Vec3 p = g->transform().localPosition();
        return std::array<float, 4>{p.x + offset.x - size.x / 2, p.y + offset.y - size.y / 2,
                                    p.x + offset.x + size.x / 2, p.y + offset.y + size.y / 2};
    };
    auto overlap = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
        return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    };
    int moved = 0;
    for (auto* gate : gates) {
        // Called by hand for each gate, since on a fresh save most gates are locked and their
        // arrows not in use.
        gate->PlaceArrow();
        auto* arrow = gate->arrow->gameObject();
        eng::Vec3 at = arrow->transform().localPosition();
        float turn = arrow->transform().localRotation();
        eng::Vec2 size = arrow->GetComponent<eng::UIRect>()->size;
        // A quarter turn swaps the arrow's width and height; the box is built from unrotated
        // sizes, so the swap is made here.
        if (turn == 90 || turn == -90) size = {size.y, size.x};
        // Counts the arrows that stand beside their gate instead of straight above or below it.
        moved += at.x != 0;
        // The two ends of the bob, the full offset and 0.85 of it; an arrow 20 units away would be
        // tested at 20 and at 17.
        for (float f : {1.f, 0.85f})
            for (auto* other : gates) {
                if (other == gate) continue;
                auto* r = other->GetComponent<eng::UIRect>();
                EXPECT_FALSE(overlap(boxOf(gate->gameObject(), {at.x * f, at.y * f}, size),
                                     boxOf(other->gameObject(), {0, 0}, r->size)))
                    << gate->area << "-" << gate->stageNum << " over " << other->area << "-" << other->stageNum;
            }
    }
    EXPECT_GT(moved, 0) << "some gates stand close enough to need the arrow beside them";

    auto* plate = Object("Canvas/HeartsPlate");
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->activeSelf());
    auto* rect = plate->GetComponent<eng::UIRect>();
    int hearts = GameManager::Instance().PlayerBasic.HPMax;
    // The plate grows with the hearts: three need 80 * 3 + 30 = 270.
    EXPECT_FLOAT_EQ(rect->size.x, 80.f * hearts + 30.f);
}

}  // namespace
