#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "game/battle/LifeValues.h"
#include "game/battle/ObjectBase.h"

class ObjStatusBase;
namespace eng {
class SpriteRenderer;
}

// The lifeless objects' shared rules: hit points, linking regardless of the
// chain's colour, damage, destruction with rewards and the no-link mark of
// immortal objects. Kinds add Init, their names and their hit display.
class NatureBase : public ObjectBase, public LifeValues {
public:
    // From the template.
    std::int32_t hpMax = 0;
    bool immortal = false;
    // woundType comes from the template too (a LifeValues field).

    // Live values; set from hpMax when the board creates the object.
    std::int32_t hpMaxNow = 0;
    eng::Ref<ObjStatusBase> Status;
    eng::Ref<eng::SpriteRenderer> Forbidden;
    // Chain damage remembered while the object is in the chain being built; -1 = none.
    std::int32_t testDamage = -1;

    bool Immortal() const override { return immortal; }
    // Any colour hurts a mortal object.
    bool CanBeHurt(std::int32_t damage, ObjectTypeEnum) const override { return !immortal && damage > 0; }
    // Sets the hit points and raises OnHpChanged with the new value.
    void SetHP(std::int32_t value);

    // ILife.
    std::int32_t HPMax() const override { return hpMaxNow; }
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
    BattleActiveResult ActiveTest(ObjectTypeEnum currentType, bool& iskill) override;
    BattleActiveResult Active() override;
    void ActiveAnimation(int index) override;
    bool ChangeLinkType(ObjectTypeEnum& type) override;
    void ShowKillStatus(bool show) override;
    void ShowInfo() override;
    void PlayAnimation(LiveAnimStatus status);

    void Fields(eng::FieldIO& io) override;

protected:
    NatureBase() { moveSpeed = 0; }
    // The chain's current damage on offer, 0 outside a battle.
    std::int32_t ChainDamage() const;
};
