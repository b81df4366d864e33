#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/battle/LifeValues.h"
#include "game/battle/ObjectBase.h"

class ObjStatusBase;

namespace eng {
class Animator;
}

// The monsters' shared behaviour: birth with a status plate, the chain
// preview, damage by wound kind and weak side, and the turn (strike when the
// target is in reach, otherwise step towards it over the gems).
//
// ILife exposes the hit points and friends as methods, so the fields behind
// them are spelled in lower case (`hp`, `isDead`, `attackRange`, ...).
class EnemyBase : public ObjectBase, public LifeValues {
public:
    // Template values (with woundType and weakness of LifeValues).
    std::int32_t hpMax = 1;
    ::EnemyLevel Level = ::EnemyLevel::Normal;

    // Live values, set at birth (a kind's Init may overwrite them).
    std::int32_t currentHpMax = 0;
    // Whom it strikes and walks towards: the player's piece.
    eng::Ref<ObjectBase> AttackTarget;
    bool IsCountOnEnemyLive = true;
    std::int32_t ActionPoint = 2;
    std::int32_t CurrentAP = 0;
    std::int32_t ActiveRound = 0;
    eng::Ref<ObjStatusBase> Status;
    // Damage of the chain being built, remembered while in it; -1 = none.
    std::int32_t testDamage = -1;

    ::EnemyLevel EnemyLevel() const override { return Level; }
    bool CountsOnEnemyLive() const override { return IsCountOnEnemyLive; }
    // Raises OnHpChanged with the new value.
    void SetHP(std::int32_t value);
    void SetHPMax(std::int32_t value) { currentHpMax = value; }
    void SetWoundType(ObjectTypeEnum t) { woundType = t; }

    // ILife.
    std::int32_t HPMax() const override { return currentHpMax; }
    AttackResult DirectDamage(ObjectBase* source, ObjectTypeEnum sourceType, const BattleActiveResult& AR,
                              bool IgnoreSource) override;
    void Heal(ObjectBase* source, int heal) override;
    void PlayWoundAnimation(const AttackResult& ar) override;
    bool WoundAnimationFinished() override { return true; }
    void RefreshStatusShow() override;

    // Own virtual operations.
    virtual void PlayAnimation(LiveAnimStatus status);
    virtual void SetDirection(ObjectBase* target);
    virtual eng::Routine Action(int index);
    virtual void RunningOver();
    virtual bool CheckAttackRange(int xrange, int xdir, int yrange, int ydir);
    virtual eng::Routine PathSelect(int xrange, int yrange, int xdir, int ydir);
    virtual eng::Routine Move(ObjectBase* target);
    virtual void ReadyAttack();
    virtual void FinishAttack();
    // Plays the strike; how long until the blow lands and how long it goes on.
    virtual void StartAttack(float& ReadyTime, float& FinishTime);

    // ObjectBase.
    void BaseInit(BattleManager* _battleManager, const eng::Template* controller) override;
    bool CheckNextLink(ObjectTypeEnum currentType, ObjectBase* next) override;
    void PlayActiveAudio() override {}
    void DestorySelf(bool callManager, float destoryDelay) override;
    bool CheckRunning() override { return true; }
    void Running(int index) override;
    void FinishLink() override { testDamage = -1; }
    std::string GetName() override { return ""; }
    std::string GetDesc() override { return ""; }
    BattleActiveResult ActiveTest(ObjectTypeEnum currentType, bool& iskill) override;
    BattleActiveResult Active() override { return {}; }
    void ActiveAnimation(int) override {}
    bool ChangeLinkType(ObjectTypeEnum&) override { return false; }
    void ShowKillStatus(bool show) override;
    // Its wound kind and weak side decide, as for a strike.
    bool CanBeHurt(std::int32_t damage, ObjectTypeEnum linkType) const override;

    void InitHp();
    // Whether the player's piece stands on the side the monster can be hurt from.
    bool CheckWeakness() const;
    // The death flight of the sprite.
    void hitFly();
    void GetTargetRange(int& xrange, int& xdir, int& yrange, int& ydir);
    // The target, taken from the board when it was not there at birth.
    ObjectBase* ResolveTarget();

    void Fields(eng::FieldIO& io) override;

protected:
    EnemyBase() = default;

    // Shared pieces of the kinds: the figure's parameters ("Attack" trigger,
    // "Walk" bool), the slimes' lunge and the bats' flight.
    static void PlayFigure(eng::Animator* animator, LiveAnimStatus status);
    void CommonStrike(float& ReadyTime, float& FinishTime);
    void BatStrike(const eng::AudioClipRef& flappingClip, float& ReadyTime, float& FinishTime);
    // A copy of the sprite at twice its size for the duel banner.
    eng::GameObject* BigVsShowObject(const std::string& layerName, int layerOrder);
    // Locks `gem` for this monster and walks to it; false when it was taken.
    bool TryLock(ObjectBase* gem);
    void ShowWound();
    eng::Routine RunningOverNextFrame();
};
