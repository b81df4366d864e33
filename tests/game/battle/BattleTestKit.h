#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "game/battle/BattleGemManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleResultBase.h"
#include "game/battle/BattleStageManager.h"
#include "game/battle/GemBase.h"
#include "game/battle/ObjectBase.h"
#include "game/battle/PowerBallBase.h"
#include "game/battle/StageBase.h"
#include "game/common/Global.h"
#include "game/inhabitants/enemies/EnemyBase.h"
#include "game/inhabitants/nature/NatureBase.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/state/GameManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LifeStub.h"

// A monster with the chain preview rule of the monsters: it remembers the
// damage on offer at its first test until FinishLink.
class TestEnemy : public LifeStub<EnemyBase> {
public:
    bool running = false;
    bool killShown = false;
    int testDamage = -1;
    int runningIndex = -1;

    TestEnemy() {
        hpMax = hp = 3;
        attack = attackRange = 1;
        moveSpeed = 0.5f;
    }

    AttackResult DirectDamage(ObjectBase*, ObjectTypeEnum sourceType, const BattleActiveResult& AR, bool) override {
        AttackResult r;
        if (static_cast<int>(woundType) < 100 && woundType != sourceType) return r;
        r.Damage = std::min(hp, AR.Damage);
        hp -= r.Damage;
        isDead = r.IsDead = hp <= 0;
        return r;
    }

    bool CheckNextLink(ObjectTypeEnum currentType, ObjectBase* next) override;
    std::string GetName() override { return "enemy"; }
    std::string GetDesc() override { return ""; }
    void Init() override {}
    BattleActiveResult ActiveTest(ObjectTypeEnum currentType, bool& isKill) override;
    BattleActiveResult Active() override { return {}; }
    void ActiveAnimation(int) override {}
    bool ChangeLinkType(ObjectTypeEnum&) override { return false; }
    void ShowKillStatus(bool show) override { killShown = show; }
    void ShowInfo() override {}
    void FinishLink() override { testDamage = -1; }
    bool CheckRunning() override { return running; }
    void Running(int index) override { runningIndex = index; }

    void Fields(eng::FieldIO& io) override {
        EnemyBase::Fields(io);
        io("hp", hp)("woundType", woundType);
    }
};

// A lifeless object that can be marked immortal.
class TestNature : public LifeStub<NatureBase> {
public:
    std::string GetName() override { return "stone"; }
    std::string GetDesc() override { return ""; }
    void Init() override {}
    BattleActiveResult ActiveTest(ObjectTypeEnum, bool& isKill) override {
        isKill = false;
        return {};
    }
    BattleActiveResult Active() override { return {}; }
    void ActiveAnimation(int) override {}
    bool ChangeLinkType(ObjectTypeEnum&) override { return false; }
    void ShowKillStatus(bool) override {}
    void ShowInfo() override {}
};

// A result screen that shows nothing of its own.
class TestResultScreen : public BattleResultBase {
public:
    void Init(BattleManager*) override {}
};

// A template loaded by path, handed out as a reference of any type; a typed
// one is checked as a template field is (its root must have that type).
struct LoadedTemplate {
    std::string path;
    std::shared_ptr<const eng::Template> tpl;
    explicit operator bool() const { return static_cast<bool>(tpl); }
    template <class C>
    // NOLINTNEXTLINE(google-explicit-constructor): stands in for a reference of any type
    operator eng::TemplateRef<C>() const {
        eng::TemplateRef<C> r;
        r.path = path;
        r.tpl = tpl;
        if constexpr (!std::is_void_v<C>) {
            EXPECT_TRUE(!tpl || tpl->template Get<C>())
                << path << " has no " << eng::detail::ReadableTypeName(typeid(C));
        }
        return r;
    }
};

// A stage with a fixed finish answer that records the power it is given and
// answers the refill with a configured list of monsters.
class TestStage : public StageBase {
public:
    bool finished = false;
    bool win = true;
    std::vector<eng::TemplateRef<ObjectBase>> enemies;
    std::vector<CollectPowerColor> powerColors;
    std::vector<int> askedSlots;

    void Init() override {}
    bool CheckStageFinish(bool& isWin) override {
        isWin = win;
        return finished;
    }
    void LoadProgress(eng::GameObject*, eng::Vec3) override {}
    void AddPower(const eng::TemplateRef<PowerBallBase>&, int, CollectPowerColor color, eng::Vec3) override {
        powerColors.push_back(color);
    }
    std::vector<RewardItemModel> GetGemReward(bool) override { return {}; }
    std::vector<eng::TemplateRef<ObjectBase>> CheckEnemy(int slot, int) override {
        askedSlots.push_back(slot);
        return enemies;
    }
};

// A battle object with its board, bridge and a test stage, but no scene UI.
// Boards are drawn as rows, top row first: P player, B/G/R/Y gems, E monster
// (3 hit points), F fixed stone, I immortal stone, . nothing.
class BattleFixture : public EngineFixture {
protected:
    BattleManager* bm = nullptr;
    BattleGemManager* board = nullptr;
    BattleStageManager* bridge = nullptr;
    TestStage* stage = nullptr;

    void SetUp() override;
    void TearDown() override;

    LoadedTemplate Tpl(const std::string& path) const;
    // Lays out the rows; sets the board size to the picture's size and uses
    // `gemList` (letters) as the stage's gem list.
    void Build(const std::vector<std::string>& rows, const std::string& gemList = "B");
    ObjectBase* At(int x, int y) const;
    template <class T>
    T* AtAs(int x, int y) const {
        return dynamic_cast<T*>(At(x, y));
    }
    // Letter of the object at a cell ('.' when none).
    char Kind(int x, int y) const;
    std::vector<std::string> Picture() const;
    // The code as a number, as the tests name it.
    int Link(int x, int y) { return static_cast<int>(board->Link(At(x, y))); }
    // Plays the clock forward.
    void Run(double seconds) { RunUntil(eng::Time::time() + seconds); }
};
