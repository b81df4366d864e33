/*
 * Checks single objects of the battle board and the helpers that work on them: cell positions,
 * neighbourhood searches, kinds and colours, loot, collected power, removal and touch. Many tests
 * draw a small board with Build, pick objects by cell with At, change a field by hand and then ask
 * a helper or the bridge for its answer. Rows are drawn top first while At counts y from the
 * bottom, so the last string is y = 0. Tests that load items write the JSON asset first, because
 * the loader finds it by folder and key. Tests of delays move the clock themselves.
 */
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/BattleControllerManager.h"
#include "game/battle/GemBase.h"
#include "game/battle/ObjectHelper.h"
#include "tests/game/battle/BattleTestKit.h"

namespace {

TEST_F(BattleFixture, GlobalStartsAtTheNineByNineBoardAndResetsToIt) {
    // Cells lie 1.15 apart, so the ninth column is at -4.6 + 8 * 1.15 = 4.6, as far right of the
    // origin as StartX is left of it.
    EXPECT_EQ(Global::CellPosition(8, 8).x, Global::StartX + 8 * 1.15f);
    EXPECT_NEAR(Global::CellPosition(8, 8).x, 4.6f, 1e-5);
    EXPECT_NEAR(Global::CellPosition(8, 8).y, 4.6f, 1e-5);
    // These fields are static and keep a changed value until something resets them, so a test that
    // changes the board size relies on ResetToDefaults to give the next one 9 columns again.
    Global::BattleXNum = 8;
    Global::StartX = -4.55f;
    EXPECT_EQ(Global::BattleXNum, 8) << "kept until the next stage loads";
    Global::ResetToDefaults();
    EXPECT_EQ(Global::BattleXNum, 9);
    EXPECT_EQ(Global::StartX, -4.6f);
}

// Nearness is measured per axis, not along a straight line: (1, 1) is one step from (2, 2)
// although it lies on the diagonal, while (4, 2) is two steps away. All the cases lie within two
// steps on both axes, corners included, so the check with range 2 holds for each of them.
TEST_F(BattleFixture, NeighbourhoodsAreSquares) {
    Build({".....", ".....", "..B..", ".....", "P...."});
    ObjectBase* centre = At(2, 2);
    struct Case {
        int x, y;
        bool near1;
    };
    for (Case c : std::vector<Case>{{2, 2, true},
                                    {1, 1, true},
                                    {3, 3, true},
                                    {1, 3, true},
                                    {3, 2, true},
                                    {4, 2, false},
                                    {2, 0, false},
                                    {0, 4, false},
                                    {4, 4, false}}) {
        centre->BattlePos = {2, 2};
        // The player serves as a movable probe. Only BattlePos is rewritten, which is enough
        // because the helpers compare the positions stored in the objects.
        ObjectBase* probe = board->Player.Get();
        probe->BattlePos = {c.x, c.y};
        EXPECT_EQ(ObjectHelper::IsNearby(centre, probe, 1), c.near1) << c.x << "," << c.y;
        EXPECT_TRUE(ObjectHelper::CheckDistance(centre, probe, 2));
    }
}

// One object is given each kind in turn, so nothing but objectType can change the answer. Linkable
// and coloured are separate questions: stones, events and monsters can join a chain yet count as
// White, and only the four gem kinds have a colour of their own.
TEST_F(BattleFixture, KindRangesDecideLinkingAndColour) {
    Build({"PB"});
    ObjectBase* o = At(1, 0);
    struct Case {
        ObjectTypeEnum type;
        bool linkable;
        CollectPowerColor color;
    };
    for (Case c : std::vector<Case>{{ObjectTypeEnum::BlueGem, true, CollectPowerColor::Blue},
                                    {ObjectTypeEnum::GreenGem, true, CollectPowerColor::Green},
                                    {ObjectTypeEnum::RedGem, true, CollectPowerColor::Red},
                                    {ObjectTypeEnum::YellowGem, true, CollectPowerColor::Yellow},
                                    {ObjectTypeEnum::NatureObject, true, CollectPowerColor::White},
                                    {ObjectTypeEnum::Event, true, CollectPowerColor::White},
                                    {ObjectTypeEnum::Enemy, true, CollectPowerColor::White},
                                    {ObjectTypeEnum::Player, false, CollectPowerColor::White},
                                    {ObjectTypeEnum::Friend, false, CollectPowerColor::White},
                                    {ObjectTypeEnum::None, false, CollectPowerColor::White}}) {
        o->objectType = c.type;
        EXPECT_EQ(ObjectHelper::IsLinkable(o), c.linkable) << eng::EnumName(c.type);
        EXPECT_EQ(ObjectHelper::GetObjColor(o), c.color) << eng::EnumName(c.type);
    }
    EXPECT_FALSE(ObjectHelper::IsGemType(ObjectTypeEnum::None));
}

TEST_F(BattleFixture, SearchesSkipLockedObjectsAndKeepToGems) {
    Build({"BEB", "BBB", "PBB"});
    // Locks all seven gems, the centre included. The two searches below then find nothing,
    // although free objects of other kinds, the monster and the player, stand within one step.
    for (auto& r : board->ObjList())
        if (r->objectType == ObjectTypeEnum::BlueGem) r->LockFrom = "monster";
    EXPECT_EQ(ObjectHelper::SearchGemByNear(board->ObjList(), {1, 1}), nullptr);
    EXPECT_EQ(ObjectHelper::SearchSameTypeByNear(board->ObjList(), At(1, 1)), nullptr);

    int free = 0, locked = 0;
    // With the fourth argument true, locked gems are returned too. The seven found include the one
    // at the centre (1, 1), so a search does not leave out its own starting cell.
    for (ObjectBase* o : ObjectHelper::SearchNearbySwitch(board->ObjList(), 1, 1, true, 1)) {
        EXPECT_TRUE(ObjectHelper::IsGemType(o->objectType)) << "never the monster or the player";
        ++(o->LockFrom.empty() ? free : locked);
    }
    EXPECT_EQ(locked, 7);
    At(2, 2)->LockFrom.clear();
    // The filter is lazy: it sees the unlock made after the call.
    auto view = ObjectHelper::SearchNearbySwitch(board->ObjList(), 1, 1, false, 1);
    // This gem is unlocked after the view was made but before it is walked, so it must be seen:
    // together with (2, 2) that makes two. Code that changes locks while holding such a view gets
    // the new state, not a snapshot.
    At(0, 0 + 1)->LockFrom.clear();
    std::vector<ObjectBase*> seen(view.begin(), view.end());
    EXPECT_EQ(seen.size(), 2u);
    // The start cell itself is a valid answer. Around (2, 2) the other gems are still locked and
    // (1, 2) holds the monster, so the gem at (2, 2) is the only candidate.
    EXPECT_EQ(ObjectHelper::SearchGemByNear(board->ObjList(), {2, 2}), At(2, 2));
}

TEST_F(BattleFixture, PointsBetweenTwoPlaces) {
    // A quarter of the way from y = 1 to y = 11 is 1 + 0.25 * 10 = 3.5. Two equal points must give
    // that same point back, with no division by their zero distance spoiling the result.
    eng::Vec3 p = ObjectHelper::GetBetweenPointByPercent({1, 1, 0}, {1, 11, 0}, 0.25f);
    EXPECT_NEAR(p.y, 3.5f, 1e-5);
    EXPECT_EQ(ObjectHelper::GetBetweenPointByPercent({2, 2, 0}, {2, 2, 0}, 0.5f), (eng::Vec3{2, 2, 0}));
}

TEST_F(BattleFixture, GemMaterialsComeFromTheHeldItemsOrTheItemTemplates) {
    // White and None have no gem material, so the answer is null and callers must check for it.
    EXPECT_EQ(ObjectHelper::LoadGemMaterial(CollectPowerColor::White), nullptr);
    EXPECT_EQ(ObjectHelper::LoadGemMaterial(CollectPowerColor::None), nullptr);
    WriteAsset("Data/Item/Material/GreenGem.json",
               R"({"name": "GreenGem", "components": [{"type": "MaterialItem", "ItemKey": "GreenGem"}]})");
    auto loaded = ObjectHelper::LoadGemMaterial(CollectPowerColor::Green);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ItemKey, "GreenGem");
    PlayerItemModel held;
    held.Item = loaded;
    held.Num = 4;
    // Once the player holds the item, the lookup must hand back the very pointer stored in
    // PlayerItems, not an equal copy.
    GameManager::Instance().PlayerItems.push_back(held);
    EXPECT_EQ(ObjectHelper::LoadGemMaterial(CollectPowerColor::Green).get(), loaded.get());
}

TEST_F(BattleFixture, RemovingWithoutTheManagerNeitherCountsNorMarksARefill) {
    Build({"PEE"});
    ObjectBase* quiet = At(1, 0);
    // The uncounted removal comes first, while HasRemoved is still false and EnemyKill still 0;
    // after the counted one below, neither could show that it was left alone.
    quiet->DestorySelf(false, 0);
    EXPECT_EQ(At(1, 0), nullptr);
    EXPECT_FALSE(board->HasRemoved);
    EXPECT_EQ(stage->EnemyKill, 0);

    // The Ref turns false once the object is destroyed, so it can tell the freed cell from the end
    // of the object. The cell empties at once, while the object lives on for the 5 seconds passed
    // as delay; the checks at 4.9 and 5.1 bracket that moment.
    eng::Ref<ObjectBase> killed(At(2, 0));
    double start = eng::Time::time();
    killed->DestorySelf(true, 5);
    EXPECT_EQ(At(2, 0), nullptr) << "its cell is free at once";
    EXPECT_TRUE(board->HasRemoved);
    EXPECT_EQ(stage->EnemyKill, 1);
    RunUntil(start + 4.9);
    EXPECT_TRUE(killed) << "still visible while its animation plays";
    RunUntil(start + 5.1);
    EXPECT_FALSE(killed);
}

// Rate is a percentage: 0 drops nothing, and 100 or more drops on each roll. For 50, 400 rolls
// give 200 drops on average with a standard deviation of 10, so the bounds 150 and 250 lie five
// deviations out and a chance failure is very unlikely.
TEST_F(BattleFixture, DropsAreRolledByRate) {
    WriteAsset("Data/Item/Material/Mucus.json",
               R"({"name": "Mucus", "components": [{"type": "MaterialItem", "ItemKey": "Mucus"}]})");
    Build({"PB"});
    ObjectBase* o = At(1, 0);
    struct Case {
        int rate, low, high;
    };
    const int trials = 400;
    for (Case c : std::vector<Case>{{0, 0, 0}, {100, trials, trials}, {150, trials, trials}, {50, 150, 250}}) {
        // Drops of one item pile up in a single entry, so the bag is emptied before each rate;
        // otherwise the count would carry over from the previous case.
        bridge->Items.clear();
        RewardItemModel r;
        r.Item = ObjectHelper::LoadSingleItem("Mucus", ItemType::Material);
        r.Num = 1;
        r.Rate = c.rate;
        o->Rewards = {r};
        for (int i = 0; i < trials; ++i) o->SetRewards();
        int got = bridge->Items.empty() ? 0 : bridge->Items[0].Num;
        EXPECT_GE(got, c.low) << "rate " << c.rate;
        EXPECT_LE(got, c.high) << "rate " << c.rate;
    }
}

// Both assets share the key Mucus and differ in ItemType, so merging by key alone would give one
// entry of 6. Instead the two material stacks add up to 2 + 3 = 5 across separate AddItem calls,
// and the other item keeps its own entry with 1.
TEST_F(BattleFixture, LootMergesByItemKeyAndType) {
    WriteAsset("Data/Item/Material/Mucus.json",
               R"({"name": "Mucus", "components": [{"type": "MaterialItem", "ItemKey": "Mucus"}]})");
    WriteAsset("Data/Item/Other/Mucus.json",
               R"({"name": "Mucus", "components": [{"type": "MaterialItem", "ItemKey": "Mucus",
                   "ItemType": "Other"}]})");
    RewardItemModel a, b, other;
    a.Item = b.Item = ObjectHelper::LoadSingleItem("Mucus", ItemType::Material);
    other.Item = ObjectHelper::LoadSingleItem("Mucus", ItemType::Other);
    ASSERT_TRUE(a.Item && other.Item);
    a.Num = 2;
    b.Num = 3;
    other.Num = 1;
    bridge->AddItem({a, other});
    bridge->AddItem({b});
    ASSERT_EQ(bridge->Items.size(), 2u);
    EXPECT_EQ(bridge->Items[0].Num, 5);
    EXPECT_EQ(bridge->Items[0].Rate, 0);
    EXPECT_EQ(bridge->Items[1].Num, 1);
}

TEST_F(BattleFixture, PowerCountsObjectsPerColourAndSkipsPowerless) {
    Build({"EBB", "PBR"});
    // The red gem gives no power, so it must be missing from the colour counts and must not reach
    // the stage either: five objects are added, but the stage hears of four.
    At(2, 0)->CollectPower = 0;
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 1}, {0, 1}, {2, 0}})
        bridge->AddPower(At(x, y));
    EXPECT_EQ(bridge->Colors, (PowerColorCounts{{CollectPowerColor::Blue, 3}, {CollectPowerColor::White, 1}}));
    EXPECT_EQ(stage->powerColors.size(), 4u);
}

// The step of the burst effect rises at index 3 and again at index 6, then stays at 2: index 9
// still gives 2, so it is not simply the index divided by three.
TEST_F(BattleFixture, GemsPreviewOneDamageAndBurstBiggerDownTheChain) {
    Build({"PB"});
    bool kill = false;
    EXPECT_EQ(At(1, 0)->ActiveTest(ObjectTypeEnum::BlueGem, kill).Damage, 1);
    EXPECT_TRUE(kill);
    EXPECT_EQ(At(1, 0)->LinkRange(), 1);
    for (auto [index, step] : std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {9, 2}})
        EXPECT_EQ(GemBase::EffectStep(index), step) << index;
}

TEST_F(BattleFixture, ObjectsGetFreshIdentitiesAndDefaultSounds) {
    Build({"PBB"});
    const std::string& id = At(1, 0)->InstanceID;
    // An id has the usual UUID text form: 36 characters with the first dash at index 8. Two gems
    // from the same template must still differ.
    ASSERT_EQ(id.size(), 36u);
    EXPECT_EQ(id[8], '-');
    EXPECT_NE(id, At(2, 0)->InstanceID);
    EXPECT_EQ(At(1, 0)->LinkClip.size(), 1u) << "an empty template list gets the default link sound";
    EXPECT_EQ(At(1, 0)->Coll->Parent.Get(), At(1, 0));
}

TEST_F(BattleFixture, AFingerHeldOnOneGemLinksItOnce) {
    auto* input = bm->gameObject()->AddComponent<BattleControllerManager>();
    bm->InitComponents();
    // Init needs the battle object, and the step is set by hand below because no stage flow runs
    // here to bring the battle to the player's turn.
    input->Init(bm);
    Build({"PBB"});
    bm->CurrentStep = BattleManager::Step::PlayerLink;
    int links = 0;
    eng::Object listener;
    input->OnLink.Subscribe(&listener, [&links](ObjectBase*) { ++links; });
    Run(0.4);  // the appear animation has grown the touch targets
    // Without a camera the touch is read in world units.
    eng::Vec3 cell = At(1, 0)->transform().position();
    EXPECT_EQ(input->HitTest(cell.xy()), At(1, 0));
    eng::Input::PointerDown(0, cell.xy());
    // The finger stays on the gem for 0.3 seconds, over many updates, but only one link may be
    // reported. The chain then has two members, since the player is put in front of the first gem.
    Run(0.3);
    EXPECT_EQ(links, 1);
    EXPECT_EQ(board->LinkList().size(), 2u);
    eng::Input::PointerUp(0, cell.xy());
    Run(0.1);
    EXPECT_TRUE(At(1, 0)->Coll->Touchable()) << "lifting the finger frees the last object";
}

}  // namespace
