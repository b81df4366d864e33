#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/battle/ILife.h"
#include "game/battle/ObjectBase.h"

namespace eng {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng

// The player's piece: heads every chain, walks it during activation, and
// carries the player's hit points, attack and block chance into the battle.
class PlayerBase : public ObjectBase, public ILife {
public:
    // How long one strike takes and how fast its animation plays.
    struct StrikeTiming {
        float time = 0;
        float attackSpeed = 0;
    };

    // Values of one battle, copied from the saved player at Init.
    std::int32_t hpMax = 0;
    std::int32_t hp = 0;
    std::int32_t shieldMax = 0;
    std::int32_t shield = 0;
    std::int32_t attack = 0;
    std::int32_t attackRange = 0;
    bool isDead = false;
    float blockRate = 0;
    ObjectTypeEnum woundType = ObjectTypeEnum::None;
    WeaknessEnum weakness = WeaknessEnum::None;
    bool waitWoundAnimation = false;

    // From the template.
    eng::Ref<eng::Animator> _anim;
    float moveSpeed = 0.5f;
    eng::Ref<eng::ParticleSystem> moveSmoke;
    eng::Ref<eng::GameObject> unit;
    // Motion-blur effects under the piece; kept switched off.
    std::vector<eng::Ref<eng::Component>> blur;
    eng::Ref<eng::SpriteRenderer> WeaponIcon;
    eng::Ref<eng::SpriteRenderer> ShieldIcon;

    // ILife.
    std::int32_t HPMax() const override { return hpMax; }
    std::int32_t HP() const override { return hp; }
    std::int32_t ShieldMax() const override { return shieldMax; }
    std::int32_t Shield() const override { return shield; }
    std::int32_t Attack() const override { return attack; }
    std::int32_t AttackRange() const override { return attackRange; }
    bool IsDead() const override { return isDead; }
    float MoveSpeed() const override { return moveSpeed; }
    float BlockRate() const override { return blockRate; }
    ObjectTypeEnum WoundType() const override { return woundType; }
    WeaknessEnum Weakness() const override { return weakness; }
    bool WaitWoundAnimation() const override { return waitWoundAnimation; }
    AttackResult DirectDamage(ObjectBase* source, ObjectTypeEnum sourceType, const BattleActiveResult& AR,
                              bool IgnoreSource) override;
    void Heal(ObjectBase* source, int heal) override;
    void PlayWoundAnimation(const AttackResult& ar) override;
    bool WoundAnimationFinished() override { return true; }
    void RefreshStatusShow() override;

    // Equipment effects add to these.
    void SetAttack(int val) { attack += val; }
    void SetBlockRate(float rate) { blockRate += rate; }

    // Movement along the chain.
    virtual void SetDirection(ObjectBase* target);
    virtual void StartMove();
    virtual void StopMove();
    // Seconds the walk onto chain member `index` takes (the piece is 0).
    virtual float MoveToTarget(int index, ObjectBase* obj);
    // Seconds the strike on chain member `index` takes.
    virtual float AttackToTarget(int index, ObjectBase* target, ActiveResult moveRs, LiveAnimStatus liveAnimStatus);
    virtual void PlayAnimation(LiveAnimStatus status);

    // The pace rules, with s the time of one normal step.
    static float StepTime(float s, int index);
    // Whether the dust puff plays on the step onto member `index` of a chain of `chainLength`.
    static bool PuffOnStep(int index, int chainLength);
    static StrikeTiming StrikeTime(float s, int index, ActiveResult moveRs, bool targetIsLast);

    // ObjectBase.
    bool CheckNextLink(ObjectTypeEnum currentType, ObjectBase* next) override;
    std::string GetName() override { return ""; }
    std::string GetDesc() override { return ""; }
    void Init() override;
    BattleActiveResult ActiveTest(bool& iskill) override;
    BattleActiveResult Active() override;
    void ActiveAnimation(int) override {}
    bool ChangeLinkType(ObjectTypeEnum& type) override;
    void ShowKillStatus(bool) override {}
    void ShowInfo() override {}

    void Fields(eng::FieldIO& io) override;

protected:
    void loadData();
    void loadEquipment();
    // Members of the chain being walked, or 0 outside a battle.
    int ChainLength() const;
    bool IsLastOfChain(const ObjectBase* obj) const;
};
