/*
 * Exercises lifeless board objects made from their real templates: wiring, damage, chain links and
 * previews, and wound animations. A test first calls Build to lay out the board from text rows,
 * then Put to place objects on its free cells. Link and Walk drive the player's chain, and Run
 * lets time pass so that moves and delayed effects take place. Other tests skip the chain and call
 * DirectDamage or PlayWoundAnimation on the object itself.
 */
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/inhabitants/nature/BarrelManager.h"
#include "game/inhabitants/nature/BombManager.h"
#include "game/inhabitants/nature/ColorBombManager.h"
#include "game/inhabitants/nature/FountainManager.h"
#include "game/inhabitants/nature/StoneManager.h"
#include "game/presentation/ObjStatusScript.h"
#include "tests/game/inhabitants/nature/NatureKit.h"

namespace {

TEST_F(NatureFixture, EveryLifelessTemplateLoadsAsANatureObject) {
    // The names fill columns 1 to 11 in array order, and the lookups after the loop depend on it:
    // column 1 is the bomb, 4 the red colour bomb, 7 the stone, 8 the ore and 9 the wall.
    // Reordering the array means changing those columns too.
    Build({"P..........."});
    const char* names[] = {"Bomb",  "ColorBombBlue", "ColorBombGreen", "ColorBombRed", "ColorBombYellow", "Barrel",
                           "Stone", "IronOre",       "Wall",           "Hidden",       "Fountain"};
    int x = 1;
    for (const char* n : names) {
        auto* o = Put(n, x++, 0);
        ASSERT_NE(o, nullptr) << n;
        EXPECT_EQ(o->objectType, ObjectTypeEnum::NatureObject) << n;
        EXPECT_EQ(o->templateKey, n);
        EXPECT_TRUE(o->ShowSprite()) << n;
        EXPECT_EQ(o->HP(), o->hpMax) << n;
        // The cast turns the reference into a plain bool, so this checks both directions: a mortal
        // object without a display fails, and so does an immortal one with it.
        EXPECT_EQ(static_cast<bool>(o->Status), !o->immortal) << n << ": a status display only when mortal";
    }
    auto* red = AtAs<ColorBombManager>(4, 0);
    EXPECT_EQ(red->BombColor, CollectPowerColor::Red);
    EXPECT_TRUE(red->CDText && red->explo1 && red->explo2 && red->powerballTemplate);
    EXPECT_FALSE(red->explo1->activeSelf());
    auto* bomb = AtAs<BombManager>(1, 0);
    EXPECT_TRUE(bomb->hiddenTemplate && bomb->exploWound && bomb->CDClip && bomb->exploClip);
    EXPECT_TRUE(AtAs<NatureBase>(9, 0)->immortal) << "the wall cannot be linked";
    auto* ore = AtAs<StoneManager>(8, 0);
    ASSERT_TRUE(ore) << "iron ore is a stone";
    EXPECT_EQ(ore->TypeName(), "IronMineManager") << "under its own name";
    EXPECT_EQ(AtAs<StoneManager>(7, 0)->TypeName(), "StoneManager");
    // Looking up a name by C++ type must give StoneManager, even though the ore, which also casts
    // to StoneManager, reports IronMineManager for itself.
    EXPECT_EQ(eng::ComponentRegistry::NameOf(typeid(StoneManager)), "StoneManager") << "the type keeps its first name";
}

// The reported damage is what the object really lost, capped at its hit points: 5 damage on 3 hit
// points reports 3 and kills. The case of 3 on 3 pins the boundary, where exactly zero left counts
// as dead.
struct HitCase {
    const char* name;
    int hp;
    int damage;
    int reported;
    bool dead;
};

class NatureDamageTest : public NatureFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(NatureDamageTest, TakesTheDamageUpToItsHitPoints) {
    const HitCase& c = GetParam();
    Build({"P."});
    auto* stone = Put("Stone", 1, 0);
    stone->SetHP(c.hp);
    std::vector<int> changes;
    int deaths = 0;
    eng::Object listener;
    // Subscribed after SetHP, so a change raised by the setup can't end up in the recorded list.
    stone->OnHpChanged.Subscribe(&listener, [&](int v) { changes.push_back(v); });
    stone->OnDead.Subscribe(&listener, [&] { ++deaths; });
    BattleActiveResult ar;
    ar.Damage = c.damage;
    AttackResult r = stone->DirectDamage(board->Player.Get(), ObjectTypeEnum::RedGem, ar, false);
    EXPECT_EQ(r.Damage, c.reported);
    EXPECT_EQ(r.IsDead, c.dead);
    EXPECT_EQ(stone->isDead, c.dead);
    EXPECT_EQ(stone->HP(), c.dead ? 0 : c.hp - c.damage);
    // Exactly one notification per hit, carrying the final value: {1} for the survivor and {0} for
    // both kills, never a negative number on the way.
    EXPECT_EQ(changes, std::vector<int>{stone->HP()});
    EXPECT_EQ(deaths, c.dead ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Hits, NatureDamageTest,
                         ::testing::Values(HitCase{"Survives", 3, 2, 2, false},
                                           HitCase{"DiesReportingItsHp", 3, 5, 3, true},
                                           HitCase{"ExactlyEnoughKills", 3, 3, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class NatureChainColourTest : public NatureFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(NatureChainColourTest, AnyColourHurtsItAndTheWalkCollectsItsRewards) {
    Build({std::string(GetParam()) + "."});
    // An eng::Ref tests false once its object is destroyed, which the check after the second walk
    // relies on; a plain pointer would dangle there.
    eng::Ref<NatureBase> stone(Put("Stone", 3, 0));
    ASSERT_EQ(stone->HP(), 4);
    // The chain runs over two gems into the stone and brings 3 damage against its 4 hit points, so
    // 1 is left. The second walk then needs just the stone's own cell to finish it off.
    Walk({{1, 0}, {2, 0}, {3, 0}});
    Run(12);
    EXPECT_EQ(stone->HP(), 1);
    EXPECT_FALSE(stone->isDead);
    // These two are fatal checks because the second walk links from column 2 and needs the battle
    // to be back in the linking step.
    ASSERT_EQ(bm->CurrentStep, Step::PlayerLink);
    ASSERT_EQ(board->Player->BattlePos, (BattleIntPair{2, 0})) << "the survivor stopped the walk";
    Walk({{3, 0}});
    Run(12);
    EXPECT_FALSE(stone) << "the killed stone has left the board and been destroyed";
    EXPECT_EQ(bridge->ColorCount(CollectPowerColor::White), 1) << "a lifeless object yields white power";
    ASSERT_FALSE(bridge->Items.empty()) << "its rewards are rolled";
    EXPECT_EQ(bridge->Items[0].Item->ItemKey, "Stone");
}

INSTANTIATE_TEST_SUITE_P(Colours, NatureChainColourTest, ::testing::Values("PBB", "PRR"));

TEST_F(NatureFixture, ImmortalObjectsShowTheirMarkOnlyWhileAChainIsBuilt) {
    // The first string is the row with the higher y, so the piece stands at (0, 1) and the free
    // cells for the walls are (2, 1) and (3, 1).
    Build({"PB..", "BBBB"});
    auto* wall = Put("Wall", 2, 1);
    auto* wall2 = Put("Wall", 3, 1);
    EXPECT_FALSE(wall->Forbidden);
    ASSERT_EQ(Link(1, 1), 2);
    for (auto* w : {wall, wall2}) {
        // The mark doesn't exist until a chain begins, and then both walls get one, not just the
        // wall next to the chain. Ending the chain switches the marks off but keeps the objects,
        // so the last loop can still read them.
        ASSERT_TRUE(w->Forbidden);
        EXPECT_TRUE(w->Forbidden->activeSelf());
    }
    EXPECT_EQ(Link(2, 1), 0) << "an immortal object cannot join the chain";
    wall->ShowKillStatus(true);
    EXPECT_FALSE(wall->Status);
    // Link's result tells a refusal, 0, from giving up the chain, -2; in both cases no member is
    // added.
    EXPECT_EQ(Link(0, 1), -2) << "back on the piece gives the chain up";
    for (auto* w : {wall, wall2}) EXPECT_FALSE(w->Forbidden->activeSelf());
}

TEST_F(NatureFixture, TheChainPreviewRemembersItsDamageUntilTheChainEnds) {
    Build({"PBB."});
    auto* stone = Put("Stone", 3, 0);
    // With 2 hit points the stone falls to the 3 damage on offer, which makes the preview show the
    // kill mark and leaves 3 - 2 = 1 for the rest of the chain.
    stone->SetHP(2);
    Link(1, 0);
    Link(2, 0);
    EXPECT_EQ(Link(3, 0), 3);
    EXPECT_EQ(stone->testDamage, 3);
    EXPECT_EQ(board->ActiveResult().Damage, 1) << "3 on offer less the stone's 2";
    auto* plate = dynamic_cast<ObjStatusScript*>(stone->Status.Get());
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->xmark->activeSelf()) << "the kill mark";
    BattleActiveResult r = stone->Active();
    EXPECT_EQ(r.ActionResult, ActiveResult::PlayerMove) << "1 left on offer is not enough";
    Link(0, 0);
    // Linking back to the piece ended the chain, and -1 stands for no preview, so it can't be
    // mistaken for a preview of zero damage.
    EXPECT_EQ(stone->testDamage, -1);
}

TEST_F(NatureFixture, ABarrelPlaysItsHitPoseOnEverySurvivedHitAndBreaksOnTheLast) {
    Build({"P."});
    auto* barrel = Put<BarrelManager>("Barrel", 1, 0);
    ASSERT_TRUE(barrel->selfAnimator && barrel->broken && barrel->brokenAnimator);
    EXPECT_FALSE(barrel->broken->activeSelf());
    EXPECT_FALSE(barrel->brokenAnimator->enabled());
    // The animation is called directly with no damage dealt first, so it's the IsDead flag in this
    // result, false by default, that chooses between the hit pose and the break.
    AttackResult hit;
    for (int i = 0; i < 3; ++i) {
        barrel->PlayWoundAnimation(hit);
        EXPECT_TRUE(barrel->selfAnimator->GetBool("Hit")) << i;
        Run(0.3);
        EXPECT_FALSE(barrel->selfAnimator->GetBool("Hit")) << i;
    }
    EXPECT_FALSE(barrel->broken->activeSelf());
    hit.IsDead = true;
    barrel->PlayWoundAnimation(hit);
    EXPECT_FALSE(barrel->selfAnimator->GetBool("Hit")) << "no hit pose on the killing hit";
    // Breaking has two stages. The broken object appears at once while the whole barrel's sprite
    // is still drawn; by 0.35 s that sprite is off and the break animator runs.
    EXPECT_TRUE(barrel->broken->activeSelf());
    EXPECT_TRUE(barrel->ShowSprite()->enabled());
    Run(0.35);
    EXPECT_FALSE(barrel->ShowSprite()->enabled());
    EXPECT_TRUE(barrel->brokenAnimator->enabled());
}

class RockHitTest : public NatureFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(RockHitTest, ChipsOnEveryHitAndFadesOnTheLast) {
    Build({"P."});
    auto* rock = Put(GetParam(), 1, 0);
    auto* chips = rock->GetComponentInChildren<eng::ParticleSystem>();
    ASSERT_NE(chips, nullptr);
    AttackResult hit;
    rock->PlayWoundAnimation(hit);
    EXPECT_TRUE(chips->isPlaying());
    Run(0.5);
    // The 0.5 s wait is longer than the 0.35 s in which the killing hit fades the sprite to 0, so
    // a fade started by an ordinary hit would show here.
    EXPECT_FLOAT_EQ(rock->ShowSprite()->color.a, 1.f);
    hit.IsDead = true;
    rock->PlayWoundAnimation(hit);
    Run(0.35);
    EXPECT_FLOAT_EQ(rock->ShowSprite()->color.a, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Rocks, RockHitTest, ::testing::Values("Stone", "IronOre"));

}  // namespace
