/*
 * Tests PlayerBattleManager on a piece assembled in code: its saved values, damage and healing,
 * the timing of steps and strikes, movement, animator parameters, linking and wound effects. SetUp
 * fills PlayerBasic in the shared GameManager and then calls Init, which takes the values over to
 * the piece. Put creates stub targets around it and Hit deals damage to it directly. RunUntil
 * takes times counted from the start of the test, not from the previous call. Smoke and animator
 * are added just by the tests that examine them.
 */
#include <gtest/gtest.h>

#include "engine/assets/JsonFields.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/Global.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/state/GameManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ObjectStub.h"

namespace {

// Declares the parameters the piece writes and a single state, since the tests read parameters and
// not transitions. EditChk starts true so that the death status can be seen turning it off.
const char* kHeroController = R"({
  "parameters": [{"name": "RunState", "type": "Float"}, {"name": "AttackState", "type": "Float"},
                 {"name": "NormalState", "type": "Float"}, {"name": "AttackSpeed", "type": "Float"},
                 {"name": "Attack", "type": "Trigger"}, {"name": "Die", "type": "Trigger"},
                 {"name": "EditChk", "type": "Bool", "defaultBool": true}],
  "states": [{"name": "Idle"}]
})";
}  // namespace

class PlayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameManager::Reset();
        Global::ResetToDefaults();
        // These must be set before Init, which reads them. Hit points of 3 under a maximum of 5
        // leave room both to lose and to gain.
        auto& basic = GameManager::Instance().PlayerBasic;
        basic.HPMax = 5;
        basic.HP = 3;
        basic.Attack = 2;
        basic.Shield = 1;
        basic.ShieldMax = 4;
        basic.AttackRange = 1;
        auto* go = eng::GameObject::Create("Player");
        // Facing is expressed by mirroring this child's x scale, so turning the figure leaves the
        // position and scale of the piece itself alone.
        unit = eng::GameObject::Create("unit", go);
        player = go->AddComponent<PlayerBattleManager>();
        player->unit = unit;
        player->objectType = ObjectTypeEnum::Player;
        player->Init();
    }
    void TearDown() override {
        GameManager::Reset();
        Global::ResetToDefaults();
        EngineFixture::TearDown();
    }
    // Sets the cell and the world position together, because link checks are tested by cell while
    // movement is compared by transform. The stub isn't put on any board, so several may share a
    // cell.
    ObjectStub* Put(int x, int y, ObjectTypeEnum type = ObjectTypeEnum::BlueGem) {
        auto* s = eng::GameObject::Create("obj")->AddComponent<ObjectStub>();
        s->objectType = type;
        s->BattlePos = {x, y};
        s->transform().SetPosition(Global::CellPosition(x, y));
        return s;
    }
    AttackResult Hit(int damage) {
        BattleActiveResult ar;
        ar.Damage = damage;
        return player->DirectDamage(nullptr, ObjectTypeEnum::None, ar, false);
    }
    PlayerBattleManager* player = nullptr;
    eng::GameObject* unit = nullptr;
};

TEST_F(PlayerTest, TakesItsValuesFromTheSavedPlayerAndAddsEquipmentEffects) {
    EXPECT_EQ(player->HP(), 3);
    EXPECT_EQ(player->HPMax(), 5);
    EXPECT_EQ(player->Attack(), 2);
    EXPECT_EQ(player->Shield(), 1);
    EXPECT_EQ(player->ShieldMax(), 4);
    EXPECT_EQ(player->AttackRange(), 1);
    EXPECT_FLOAT_EQ(player->BlockRate(), 0) << "the block chance is not saved";
    EXPECT_FALSE(player->IsDead());
    EXPECT_EQ(player->WoundType(), ObjectTypeEnum::None);
    // Both setters add to the current value instead of replacing it: attack goes 2 + 1 = 3 and the
    // block chance 0.15 + 0.1 = 0.25. Calling either twice counts twice.
    player->SetAttack(1);
    player->SetBlockRate(0.15f);
    player->SetBlockRate(0.1f);
    EXPECT_EQ(player->Attack(), 3);
    EXPECT_FLOAT_EQ(player->BlockRate(), 0.25f);
    // Starts true so that the false afterwards can only come from ActiveTest writing through the
    // reference.
    bool kill = true;
    EXPECT_EQ(player->ActiveTest(ObjectTypeEnum::None, kill).Damage, 3);
    EXPECT_FALSE(kill);
    auto active = player->Active();
    EXPECT_EQ(active.Damage, 3);
    EXPECT_EQ(active.ActionResult, ActiveResult::PlayerMove);
    // Starts with a colour for the same reason: None afterwards shows that the piece itself
    // replaced the link type.
    ObjectTypeEnum type = ObjectTypeEnum::RedGem;
    EXPECT_TRUE(player->ChangeLinkType(type));
    EXPECT_EQ(type, ObjectTypeEnum::None);
}

TEST_F(PlayerTest, HitsNeverTakeHitPointsBelowZeroAndHealsNeverAboveTheMaximum) {
    // The clamps at work: 3 - 99 stops at 0, a hit at 0 stays there, and 4 + 3 stops at the
    // maximum of 5.
    struct Case {
        int hp;
        int damage;  // 0: a heal instead
        int heal;
        int expected;
    } cases[] = {{3, 1, 0, 2}, {3, 99, 0, 0}, {0, 1, 0, 0}, {2, 0, 2, 4}, {4, 0, 3, 5}, {5, 0, 1, 5}};
    for (auto& c : cases) {
        player->hp = c.hp;
        if (c.damage) {
            auto r = Hit(c.damage);
            EXPECT_EQ(r.Resulttype, AttackResult::ResultType::Normal);
            // A landed hit on the player reports 0 damage and not dead, even when it takes the
            // last hit point. The loss has to be read from HP, unlike with lifeless objects, whose
            // result carries it.
            EXPECT_EQ(r.Damage, 0);
            EXPECT_FALSE(r.IsDead);
        } else {
            player->Heal(nullptr, c.heal);
        }
        EXPECT_EQ(player->HP(), c.expected) << c.hp << " -" << c.damage << " +" << c.heal;
    }
}

TEST_F(PlayerTest, WithoutBlockChanceEveryHitLandsAndNothingIsDrawn) {
    // The first seeding learns what the generator gives first; the second rewinds it. If Hit drew
    // a number, the later Range call would return the second value of the sequence. Equal seeds
    // give identical floats, so exact comparison is fine.
    eng::Random::Seed(7);
    float expectedNext = eng::Random::Range(0.f, 1.f);
    eng::Random::Seed(7);
    eng::Log::Clear();
    Hit(1);
    EXPECT_EQ(eng::Random::Range(0.f, 1.f), expectedNext) << "no random number drawn";
    EXPECT_TRUE(eng::Log::Lines().empty());
    EXPECT_EQ(player->HP(), 2);
}

TEST_F(PlayerTest, BlockChanceBlocksAboutThatShareOfHits) {
    player->SetBlockRate(0.15f);
    // Far more than the 2000 points the loop could take, so the hit points never reach the clamp
    // at 0 and each landed hit shows as a loss of exactly 1.
    player->hpMax = player->hp = 100000;
    int blocked = 0;
    const int hits = 2000;
    for (int i = 0; i < hits; ++i) {
        int before = player->HP();
        // Emptied before each hit, so the first line read below belongs to this hit and an earlier
        // "blocked" can't be found again.
        eng::Log::Clear();
        auto r = Hit(1);
        // The size is tested first so that index 0 isn't read from an empty log; rfind with
        // position 0 then acts as a check for the prefix.
        ASSERT_TRUE(eng::Log::Lines().size() >= 1 && eng::Log::Lines()[0].rfind("block rate:", 0) == 0);
        if (r.Resulttype == AttackResult::ResultType::Block) {
            ++blocked;
            EXPECT_EQ(player->HP(), before) << "a blocked hit changes nothing";
            EXPECT_TRUE(eng::Log::Contains("blocked"));
        } else {
            EXPECT_EQ(player->HP(), before - 1);
            EXPECT_FALSE(eng::Log::Contains("blocked"));
        }
    }
    // The bounds are 200 and 400 blocks, both excluded, around the 300 expected from 2000 hits at
    // 0.15.
    EXPECT_GT(blocked, hits * 10 / 100);
    EXPECT_LT(blocked, hits * 20 / 100);
    // A draw can equal the chance: with a chance of 1 every draw blocks.
    player->blockRate = 1;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Hit(5).Resulttype, AttackResult::ResultType::Block);
}

TEST_F(PlayerTest, StepsGetFasterAlongALongChain) {
    const float s = 0.5f;
    // index: step time; the puff on a chain that goes on past it, and when it is the last member.
    struct Case {
        int index;
        float time;
        bool puff, puffWhenLast;
    } cases[] = {
        {1, s, true, true},          {2, s, false, false},         {3, s, false, false},
        {4, 0.75f * s, true, false}, {5, 0.75f * s, false, false}, {6, 0.75f * s, false, false},
        {7, 0.5f * s, true, false},  {8, 0.5f * s, false, false},  {12, 0.5f * s, false, false},
    };
    // Step time falls in bands: steps 1 to 3 take the full 0.5 s, 4 to 6 take 0.375 s, and from 7
    // on 0.25 s. A puff marks the first step of each band, so 1, 4 and 7.
    for (auto& c : cases) {
        EXPECT_FLOAT_EQ(PlayerBase::StepTime(s, c.index), c.time) << c.index;
        // The second argument is the chain's size counted with the piece at index 0. Index + 3
        // leaves two members to come, while index + 1 makes this step the last, where the puff is
        // dropped except on step 1.
        EXPECT_EQ(PlayerBase::PuffOnStep(c.index, c.index + 3), c.puff) << c.index;
        EXPECT_EQ(PlayerBase::PuffOnStep(c.index, c.index + 1), c.puffWhenLast) << c.index;
    }
}

TEST_F(PlayerTest, StrikesGetFasterExceptTheLastAndTheStoppingOne) {
    const float s = 0.5f;
    struct Case {
        int index;
        ActiveResult move;
        bool last;
        float time, speed;
    } cases[] = {
        {1, ActiveResult::AttackMove, false, s, 0.8f},
        {3, ActiveResult::AttackMove, false, s, 0.8f},
        {4, ActiveResult::AttackMove, false, 0.75f * s, 1.f},
        {7, ActiveResult::AttackMove, false, 0.5f * s, 1.2f},
        {9, ActiveResult::AttackMove, true, 1.2f * s, 0.8f},  // the last member, deep in the chain
        {8, ActiveResult::AttackStopMove, false, 1.2f * s, 0.8f},
        {2, ActiveResult::AttackStopMove, true, 1.2f * s, 0.8f},
    };
    for (auto& c : cases) {
        // Ordinary strikes shorten in the same bands as steps while the animation speeds up from
        // 0.8 to 1 to 1.2. Being last or stopping overrides the band: index 9 would take 0.25 s at
        // speed 1.2, but as the last member it takes 1.2 * 0.5 = 0.6 s at 0.8.
        auto t = PlayerBase::StrikeTime(s, c.index, c.move, c.last);
        EXPECT_FLOAT_EQ(t.time, c.time) << c.index;
        EXPECT_FLOAT_EQ(t.attackSpeed, c.speed) << c.index;
    }
}

TEST_F(PlayerTest, WalksOntoAMemberWithADustPuffOnTheFirstStep) {
    player->BattlePos = {3, 0};
    player->transform().SetPosition(Global::CellPosition(3, 0));
    auto* smoke = eng::GameObject::Create("smoke", player->gameObject())->AddComponent<eng::ParticleSystem>();
    smoke->playOnAwake = false;
    // Put into a known stopped state, so that playing afterwards proves MoveToTarget started it.
    smoke->Stop(true);
    player->moveSmoke = smoke;
    ObjectStub* gem = Put(4, 1);
    float t = player->MoveToTarget(1, gem);
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_TRUE(smoke->isPlaying());
    RunUntil(0.5);
    EXPECT_EQ(player->transform().position(), gem->transform().position());
    // A positive x scale faces left, so moving from column 3 to column 4 has to make it negative.
    EXPECT_LT(unit->transform().localScale().x, 0) << "turned to face the right";
    smoke->Stop(true);
    ObjectStub* next = Put(4, 2);
    EXPECT_FLOAT_EQ(player->MoveToTarget(2, next), 0.5f);
    EXPECT_FALSE(smoke->isPlaying());
}

TEST_F(PlayerTest, AStrikeThatStopsLungesHalfwayAndComesBack) {
    player->BattlePos = {3, 3};
    eng::Vec3 home = Global::CellPosition(3, 3);
    player->transform().SetPosition(home);
    ObjectStub* monster = Put(3, 4, ObjectTypeEnum::Enemy);
    float t = player->AttackToTarget(2, monster, ActiveResult::AttackStopMove, LiveAnimStatus::NormalAttack);
    const float strike = 1.2f * 0.5f;
    // The strike takes 1.2 * 0.5 = 0.6 s and the pause adds 0.3 s, 0.9 s in all. The piece is
    // halfway at 0.7 * 0.6 = 0.42 s, holds there until 0.72 s and is home at 0.9 s. The caller
    // gets the whole time, including the way back.
    EXPECT_FLOAT_EQ(t, strike + 0.3f);
    eng::Vec3 half = home + (monster->transform().position() - home) * 0.5f;
    RunUntil(0.7 * strike);
    EXPECT_NEAR(player->transform().position().y, half.y, 1e-4);
    RunUntil(0.7 * strike + 0.3);
    EXPECT_NEAR(player->transform().position().y, half.y, 1e-4) << "waits 0.3 s before it goes back";
    RunUntil(t);
    EXPECT_NEAR(player->transform().position().y, home.y, 1e-4);
    EXPECT_FLOAT_EQ(unit->transform().localScale().x, 1) << "same column: facing unchanged";
}

TEST_F(PlayerTest, AStrikeThatKillsStepsIntoTheCell) {
    player->BattlePos = {4, 4};
    player->transform().SetPosition(Global::CellPosition(4, 4));
    ObjectStub* monster = Put(3, 4, ObjectTypeEnum::Enemy);
    // Begins mirrored, facing right, so the strike towards column 3 has to turn the figure for the
    // check on its scale to pass.
    unit->transform().SetLocalScale({-1, 1, 1});
    float t = player->AttackToTarget(7, monster, ActiveResult::AttackMove, LiveAnimStatus::BigAttack);
    // Strike 7 is in the fastest band: half of 0.5 s.
    EXPECT_FLOAT_EQ(t, 0.25f);
    RunUntil(0.25);
    EXPECT_EQ(player->transform().position(), monster->transform().position());
    EXPECT_FLOAT_EQ(unit->transform().localScale().x, 1) << "turned back to face the left";
    float other = player->AttackToTarget(1, Put(4, 4), ActiveResult::PlayerMove, LiveAnimStatus::NormalAttack);
    EXPECT_FLOAT_EQ(other, 0.5f) << "any other move: no movement, one step's time";
}

TEST_F(PlayerTest, AnimationStatusesSetTheAnimatorParameters) {
    auto* anim = unit->AddComponent<eng::Animator>();
    anim->SetController(eng::AnimatorController::Parse(eng::ReadJson(nlohmann::json::parse(kHeroController)), "hero"));
    player->_anim = anim;
    // An expected -1 means the status must leave that parameter alone, since each round presets
    // all three to -1. For attacks, AttackState is 0 for ordinary and 1 for big or skill ones, and
    // NormalState picks the weapon kind: 0 plain, 0.5 bow, 1 magic.
    struct Case {
        LiveAnimStatus status;
        float run;
        bool attack;
        float attackState, normalState;
    } cases[] = {
        {LiveAnimStatus::Idle, 0, false, -1, -1},       {LiveAnimStatus::Run, 0.5f, false, -1, -1},
        {LiveAnimStatus::Stun, 1, false, -1, -1},       {LiveAnimStatus::NormalAttack, -1, true, 0, 0},
        {LiveAnimStatus::AttackBow, -1, true, 0, 0.5f}, {LiveAnimStatus::AttackMagic, -1, true, 0, 1},
        {LiveAnimStatus::BigAttack, -1, true, 1, 0},    {LiveAnimStatus::SkillBow, -1, true, 1, 0.5f},
        {LiveAnimStatus::SkillMagic, -1, true, 1, 1},
    };
    for (auto& c : cases) {
        for (auto* p : {"RunState", "AttackState", "NormalState"}) anim->SetFloat(p, -1);
        // A trigger stays set until something consumes it, so one left by an earlier attack case
        // would make a later status look like an attack.
        anim->ResetTrigger("Attack");
        player->PlayAnimation(c.status);
        auto n = static_cast<int>(c.status);
        EXPECT_FLOAT_EQ(anim->GetFloat("RunState"), c.run) << n;
        EXPECT_EQ(anim->GetTrigger("Attack"), c.attack) << n;
        EXPECT_FLOAT_EQ(anim->GetFloat("AttackState"), c.attackState) << n;
        EXPECT_FLOAT_EQ(anim->GetFloat("NormalState"), c.normalState) << n;
    }
    EXPECT_TRUE(anim->GetBool("EditChk"));
    player->PlayAnimation(LiveAnimStatus::Death);
    EXPECT_TRUE(anim->GetTrigger("Die"));
    EXPECT_FALSE(anim->GetBool("EditChk"));
    player->StartMove();
    EXPECT_FLOAT_EQ(anim->GetFloat("RunState"), 0.5f);
    player->StopMove();
    EXPECT_FLOAT_EQ(anim->GetFloat("RunState"), 0);
    player->BattlePos = {3, 3};
    // Shows that the speed worked out for a strike also reaches the animator: index 9 is past the
    // sixth strike and this one isn't slowed down, so 1.2.
    player->AttackToTarget(9, Put(3, 2), ActiveResult::AttackMove, LiveAnimStatus::NormalAttack);
    EXPECT_FLOAT_EQ(anim->GetFloat("AttackSpeed"), 1.2f);
}

TEST_F(PlayerTest, LinksToLinkableNeighboursOnly) {
    player->BattlePos = {3, 3};
    // Diagonal neighbours count, and the colour passed in doesn't restrict the choice: a red gem
    // is accepted with GreenGem given. Cells two away fail even with a linkable type, while
    // Player, Friend and None fail even next to the piece.
    struct Case {
        int x, y;
        ObjectTypeEnum type;
        bool ok;
    } cases[] = {
        {4, 4, ObjectTypeEnum::RedGem, true},  {2, 3, ObjectTypeEnum::NatureObject, true},
        {3, 2, ObjectTypeEnum::Enemy, true},   {5, 3, ObjectTypeEnum::BlueGem, false},
        {3, 1, ObjectTypeEnum::Enemy, false},  {4, 3, ObjectTypeEnum::Player, false},
        {4, 3, ObjectTypeEnum::Friend, false}, {4, 3, ObjectTypeEnum::None, false},
    };
    for (auto& c : cases)
        EXPECT_EQ(player->CheckNextLink(ObjectTypeEnum::GreenGem, Put(c.x, c.y, c.type)), c.ok)
            << c.x << "," << c.y << " " << static_cast<int>(c.type);
    // No target is simply refused, so callers may pass null.
    EXPECT_FALSE(player->CheckNextLink(ObjectTypeEnum::None, nullptr));
}

TEST_F(PlayerTest, ANormalHitBleedsAndSoundsOnThePiece) {
    // The silent backend records effects in a list that can be counted. It is reset here so
    // counting starts at zero, and again at the end so the next test doesn't inherit these sounds.
    eng::Audio::UseSilent();
    eng::Audio::Reset();
    AttackResult hit;
    player->PlayWoundAnimation(hit);
    ASSERT_EQ(player->transform().childCount(), 2u) << "unit and the wound effect";
    // Child 0 is the unit made in SetUp, so the effect is the second child.
    auto* fx = player->transform().GetChild(1)->gameObject();
    eng::Ref<eng::GameObject> effect(fx);
    auto played = eng::Audio::Silent()->Effects();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, Global::HitClipPath);
    // The two times, 2.9 and 3.1 s, bracket the 3 s lifetime; the Ref turns false when the effect
    // is destroyed.
    RunUntil(2.9);
    EXPECT_TRUE(effect);
    RunUntil(3.1);
    EXPECT_FALSE(effect) << "the effect is disposed of after 3 s";
    player->PlayWoundAnimation(hit);
    EXPECT_EQ(eng::Audio::Silent()->Effects().size(), 2u);
    eng::Audio::Reset();
}
