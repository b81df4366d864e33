/*
 * An item that differs from its base in its preset type alone.
 */
#pragma once
#include "game/progress/ItemBase.h"

class MaterialItem : public ItemBase {
public:
    MaterialItem() { ItemType = ::ItemType::Material; }
};
