/*
 * Resolves a cost entry's material reference to its ItemBase; callers check for null.
 */
#include "game/camp/items/MakeMaterial.h"

#include "game/camp/items/ItemBase.h"

const ItemBase* MakeMaterial::Material() const { return material.Get<ItemBase>(); }
