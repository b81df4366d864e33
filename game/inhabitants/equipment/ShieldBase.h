#pragma once
#include "game/inhabitants/equipment/EquipmentBase.h"

// Marks the shield family (the shield slot).
class ShieldBase : public EquipmentBase {
protected:
    ShieldBase() = default;
};
