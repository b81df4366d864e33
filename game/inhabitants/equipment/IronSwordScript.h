/*
 * Declares a weapon with one damage value for each of its three descriptions, of which the basic
 * one is also its starting effect.
 */
#pragma once
#include <cstdint>

#include "game/inhabitants/equipment/WeaponBase.h"

// The iron sword: raises the attack value.
class IronSwordScript : public WeaponBase {
public:
    // Used twice: shown in the basic text and given to the player by InitEffect.
    std::int32_t baseDamage = 1;
    std::int32_t advanceDamage = 1;
    std::int32_t activeDamage = 2;

    std::string GetBasicDesc() const override;
    std::string GetAdvanceDesc() const override;
    std::string GetActiveDesc() const override;
    void Init() override {}
    void InitEffect(PlayerBase* player) const override;

    void Fields(eng::FieldIO& io) override;
};
