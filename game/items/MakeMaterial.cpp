#include "game/items/MakeMaterial.h"

#include "game/items/ItemBase.h"

const ItemBase* MakeMaterial::Material() const { return material.Get<ItemBase>(); }
