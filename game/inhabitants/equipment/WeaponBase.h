#pragma once
#include "game/inhabitants/equipment/EquipmentBase.h"

// Marks the weapon family (the weapon slot).
class WeaponBase : public EquipmentBase {
protected:
    WeaponBase() = default;
};
