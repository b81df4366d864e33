#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/battle/BattlePlayerBase.h"

namespace eng {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng

// The player's piece: heads every chain, walks it during activation, and
// carries the player's hit points, attack and block chance into the battle.
class PlayerBase : public BattlePlayerBase {
public:
    // How long one strike takes and how fast its animation plays.
    struct StrikeTiming {
        float time = 0;
        float attackSpeed = 0;
    };

    // Values of one battle, copied from the saved player at Init (the rest
    // are the LifeValues; moveSpeed comes from the template).
    std::int32_t hpMax = 0;

    PlayerBase() {
        attack = 0;
        attackRange = 0;
    }

    // From the template.
    eng::Ref<eng::Animator> _anim;
    eng::Ref<eng::ParticleSystem> moveSmoke;
    eng::Ref<eng::GameObject> unit;
    // Motion-blur effects under the piece; kept switched off.
    std::vector<eng::Ref<eng::Component>> blur;
    eng::Ref<eng::SpriteRenderer> WeaponIcon;
    eng::Ref<eng::SpriteRenderer> ShieldIcon;

    // ILife.
    std::int32_t HPMax() const override { return hpMax; }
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
    void StartMove() override;
    void StopMove() override;
    // Seconds the walk onto chain member `index` takes (the piece is 0).
    float MoveToTarget(int index, ObjectBase* obj) override;
    // Seconds the strike on chain member `index` takes.
    float AttackToTarget(int index, ObjectBase* target, ActiveResult moveRs, LiveAnimStatus liveAnimStatus) override;
    void PlayAnimation(LiveAnimStatus status) override;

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
    BattleActiveResult ActiveTest(ObjectTypeEnum currentType, bool& iskill) override;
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
