#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "game/battle/ILife.h"
#include "game/battle/ObjectBase.h"

class ObjStatusScript;
namespace eng {
class SpriteRenderer;
}

// The lifeless objects' shared rules: hit points, linking regardless of the
// chain's colour, damage, destruction with rewards and the no-link mark of
// immortal objects. Kinds add Init, their names and their hit display.
class NatureBase : public ObjectBase, public ILife {
public:
    // From the template.
    std::int32_t hpMax = 0;
    bool immortal = false;
    ObjectTypeEnum woundType = ObjectTypeEnum::None;

    // Live values; set from hpMax when the board creates the object.
    std::int32_t hpMaxNow = 0;
    std::int32_t hp = 0;
    std::int32_t shieldMax = 0;
    std::int32_t shield = 0;
    std::int32_t attack = 1;
    std::int32_t attackRange = 1;
    bool isDead = false;
    float blockRate = 0;
    float moveSpeed = 0;
    WeaknessEnum weakness = WeaknessEnum::None;
    bool waitWoundAnimation = false;
    eng::Ref<ObjStatusScript> Status;
    eng::Ref<eng::SpriteRenderer> Forbidden;
    // Chain damage remembered while the object is in the chain being built; -1 = none.
    std::int32_t testDamage = -1;

    bool Immortal() const { return immortal; }
    // Sets the hit points and raises OnHpChanged with the new value.
    void SetHP(std::int32_t value);

    // ILife.
    std::int32_t HPMax() const override { return hpMaxNow; }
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
    void RefreshStatusShow() override;
    AttackResult DirectDamage(ObjectBase* source, ObjectTypeEnum sourceType, const BattleActiveResult& AR,
                              bool IgnoreSource) override;
    void PlayWoundAnimation(const AttackResult& ar) override;
    bool WoundAnimationFinished() override;
    void Heal(ObjectBase* source, int heal) override;

    // ObjectBase.
    void BaseInit(BattleManager* _battleManager, const eng::Template* controller) override;
    bool CheckNextLink(ObjectTypeEnum currentType, ObjectBase* next) override;
    void DestorySelf(bool callManager, float destoryDelay) override;
    void StartLink() override;
    void FinishLink() override;
    BattleActiveResult ActiveTest(bool& iskill) override;
    BattleActiveResult Active() override;
    void ActiveAnimation(int index) override;
    bool ChangeLinkType(ObjectTypeEnum& type) override;
    void ShowKillStatus(bool show) override;
    void ShowInfo() override;
    void PlayAnimation(LiveAnimStatus status);

    void Fields(eng::FieldIO& io) override;

protected:
    NatureBase() = default;
    // The chain's current damage on offer, 0 outside a battle.
    std::int32_t ChainDamage() const;
};
