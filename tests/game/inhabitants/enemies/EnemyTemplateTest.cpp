/*
 * Checks what a monster is straight after birth, for each real template: its numbers, its target,
 * its sprite and its rewards, and whether a copy of it keeps its kind. The kind table drives two
 * parameterised tests, one on a monster born through the board and one on a copy that is given its
 * own Init. Further tests cover which births the stage counts, which kinds make a duel picture,
 * and the random value drawn when an animation state is entered.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/inhabitants/enemies/AncientSlimManager.h"
#include "game/inhabitants/enemies/BlackBatManager.h"
#include "game/inhabitants/enemies/CaveBatManager.h"
#include "game/inhabitants/enemies/SlimCaveManager.h"
#include "game/inhabitants/enemies/SlimManager.h"
#include "game/inhabitants/enemies/StateRandom.h"
#include "game/presentation/ObjStatusScript.h"
#include "tests/game/inhabitants/enemies/EnemyKit.h"

namespace {

// Values expected once birth is over. They may differ from what the template file holds, because
// the kind's own code has the last word.
struct KindCase {
    const char* key;
    const char* type;
    int actionPoint;
    int attackRange;
    float moveSpeed;
    bool countsAlive;
    int activeRound;
};

class EnemyTemplateTest : public EnemyFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EnemyTemplateTest, BirthSetsTheKindsNumbersOverTheTemplate) {
    const KindCase& c = GetParam();
    Build({"PBB"});
    EnemyBase* e = Born(c.key, 2, 0);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->TypeName(), c.type);
    EXPECT_EQ(e->ObjectType(), ObjectTypeEnum::Enemy);
    EXPECT_EQ(e->TemplateKey(), c.key);
    EXPECT_EQ(e->ActionPoint, c.actionPoint);
    EXPECT_EQ(e->AttackRange(), c.attackRange);
    EXPECT_FLOAT_EQ(e->MoveSpeed(), c.moveSpeed);
    EXPECT_EQ(e->IsCountOnEnemyLive, c.countsAlive);
    EXPECT_EQ(e->ActiveRound, c.activeRound);
    EXPECT_GT(e->HP(), 0);
    EXPECT_EQ(e->HP(), e->HPMax());
    // The piece is already on the board when the monster is born, so the target can be found at
    // once.
    EXPECT_EQ(e->AttackTarget.Get(), board->Player.Get());
    ASSERT_TRUE(e->ShowSprite()) << "facing, layering and the death flight need the sprite";
    EXPECT_TRUE(e->ShowSprite()->sprite) << "picture missing";
    ASSERT_TRUE(e->Status);
    EXPECT_FALSE(e->Rewards.empty());
    for (auto& r : e->Rewards) EXPECT_TRUE(r.Item) << c.key;
    // The cave is left out of the Walk and Attack check.
    if (std::string(c.key) != "SlimeCave") {
        auto* anim = e->ShowSprite()->GetComponent<eng::Animator>();
        ASSERT_TRUE(anim) << c.key;
        EXPECT_TRUE(anim->HasParameter("Walk"));
        EXPECT_TRUE(anim->HasParameter("Attack"));
    }
    // Birth appends to the board's list, so the newest monster is the last entry.
    EXPECT_EQ(board->ObjList().back().Get(), e);
}

// A copy of a live monster (the engine's copy of a live object) is the same
// kind: its reach and its steps, not those of the plain slime.
TEST_P(EnemyTemplateTest, ACopyOfALiveMonsterIsTheSameKind) {
    const KindCase& c = GetParam();
    Build({"PBB"});
    EnemyBase* e = Born(c.key, 2, 0);
    ASSERT_TRUE(e);
    eng::GameObject* copy = eng::GameObject::Instantiate(*e->gameObject());
    auto* twin = copy->GetComponent<EnemyBase>();
    ASSERT_TRUE(twin);
    // Read before Init, so the kind must come from the copying itself. The numbers below are read
    // after Init, which sets them.
    EXPECT_EQ(twin->TypeName(), c.type);
    twin->Init();
    EXPECT_EQ(twin->ActionPoint, c.actionPoint);
    EXPECT_EQ(twin->IsCountOnEnemyLive, c.countsAlive);
    // Compares 25 offsets, from -2 to 2 on each axis, passing the distance and the signed offset.
    // The original serves as the reference, so no shape has to be spelled out here.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            EXPECT_EQ(twin->CheckAttackRange(std::abs(dx), dx, std::abs(dy), dy),
                      e->CheckAttackRange(std::abs(dx), dx, std::abs(dy), dy))
                << dx << "," << dy;
}

// SlimeCave alone starts with ActiveRound 1 and so acts in its first turn; the others start at 0
// and skip it. SmallSlime and SlimeCave are the two that do not count as living monsters.
INSTANTIATE_TEST_SUITE_P(Kinds, EnemyTemplateTest,
                         ::testing::Values(KindCase{"NormalSlime", "NormalSlimManager", 1, 1, 0.5f, true, 0},
                                           KindCase{"BlueSlime", "BlueSlimManager", 1, 1, 0.5f, true, 0},
                                           KindCase{"RedSlime", "RedSlimManager", 1, 1, 0.5f, true, 0},
                                           KindCase{"WhiteSlime", "WhiteSlimManager", 1, 1, 0.5f, true, 0},
                                           KindCase{"SmallSlime", "SmallSlimManager", 1, 1, 0.5f, false, 0},
                                           KindCase{"SquareSlime", "SquareSlimManager", 1, 1, 0.5f, true, 0},
                                           KindCase{"BigSquareSlime", "BigSquareSlimManager", 2, 1, 1.f, true, 0},
                                           KindCase{"CaveBat", "CaveBatManager", 2, 1, 0.5f, true, 0},
                                           KindCase{"BlackBat", "BlackBatManager", 2, 4, 0.5f, true, 0},
                                           KindCase{"SlimeCave", "SlimCaveManager", 2, 1, 0.5f, false, 1},
                                           KindCase{"AncientSlime", "AncientSlimManager", 1, 1, 0.5f, true, 0}),
                         [](const auto& info) { return std::string(info.param.key); });

// Three monsters are born and one is counted, since the small slime and the cave stay out of the
// tally.
TEST_F(EnemyFixture, OnlyCountedMonstersAreReportedBornToTheStage) {
    Build({"PBBB"});
    Born("NormalSlime", 1, 0);
    Born("SmallSlime", 2, 0);
    Born("SlimeCave", 3, 0);
    EXPECT_EQ(stage->EnemyBorn, 1);
}

TEST_F(EnemyFixture, OnlyTheBigOnesMakeADuelPicture) {
    Build({"PBBBB"});
    EnemyBase* big = Born("BigSquareSlime", 1, 0);
    EnemyBase* boss = Born("AncientSlime", 2, 0);
    EnemyBase* small = Born("NormalSlime", 3, 0);
    for (EnemyBase* e : {big, boss}) {
        eng::GameObject* pic = e->VsShowObject("Effect", 10);
        ASSERT_TRUE(pic);
        auto* r = pic->GetComponent<eng::SpriteRenderer>();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->sortingLayer, "Effect");
        EXPECT_EQ(r->sortingOrder, 10);
        EXPECT_EQ(r->sprite, e->ShowSprite()->sprite);
        // The picture is twice as wide and high as the monster's own sprite, whatever scale that
        // has, and its depth scale is zero.
        eng::Vec3 s = pic->transform().localScale();
        eng::Vec3 own = e->ShowSprite()->transform().localScale();
        EXPECT_FLOAT_EQ(s.x, 2 * own.x);
        EXPECT_FLOAT_EQ(s.y, 2 * own.y);
        EXPECT_FLOAT_EQ(s.z, 0);
        // Each picture is removed before the next is made, so none stays behind in the scene.
        eng::GameObject::DestroyImmediate(pic);
    }
    // An ordinary kind returns null, so a caller must be ready to get no picture.
    EXPECT_EQ(small->VsShowObject("Effect", 10), nullptr);
}

TEST_F(EnemyFixture, StateRandomRollsTheRandomParameterOnEveryEntry) {
    ASSERT_TRUE(eng::Animator::HasStateBehaviour("StateRandom"));
    // The expected id is computed here because std::hash gives different values in different
    // standard libraries, so a fixed number would not do.
    EXPECT_EQ(StateRandom::AnimatorRandom, std::hash<std::string>{}("Random"));
    auto* go = eng::GameObject::Create("Figure");
    auto* anim = go->AddComponent<eng::Animator>();
    anim->SetController(eng::AnimatorController::Load("Animations/Enemies/Slime"));
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        // Playing Idle again while it is already the current state still counts as an entry, so
        // each pass must draw a new value.
        anim->Play("Idle");
        float r = anim->GetFloat("Random");
        EXPECT_GE(r, 0.f);
        EXPECT_LE(r, 1.f);
        seen.push_back(r);
    }
    // After sorting, first and last are the smallest and largest draws. They are equal only if all
    // four are, so two equal draws in a row do not fail the test.
    std::sort(seen.begin(), seen.end());
    EXPECT_NE(seen.front(), seen.back()) << "each entry draws afresh";
}

}  // namespace
