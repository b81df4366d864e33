/*
 * Defines an item that is typed as a material from construction.
 */
#pragma once
#include "game/camp/items/ItemBase.h"

class MaterialItem : public ItemBase {
public:
    /* The leading :: is needed because the inherited member ItemType hides the enum of that name. */
    MaterialItem() { ItemType = ::ItemType::Material; }
};
