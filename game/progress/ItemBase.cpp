/*
 * Binds each item template field to the name that FieldIO sees.
 */
#include "game/progress/ItemBase.h"

void ItemBase::Fields(eng::FieldIO& io) {
    io("ItemKey", ItemKey)("DisplayName", DisplayName)("ShowSprite", ShowSprite)("ItemLevel", ItemLevel)(
        "ItemType", ItemType)("StackMax", StackMax);
}
