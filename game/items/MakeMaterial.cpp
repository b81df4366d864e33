/*
 * Reads a cost entry's material template through its item base class.
 */
#include "game/items/MakeMaterial.h"

#include "game/progress/ItemBase.h"

const ItemBase* MakeMaterial::Material() const { return material.Get<ItemBase>(); }
