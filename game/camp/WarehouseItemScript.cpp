/*
 * Fills one cell from an item and its count: Init writes the picture, the translated name and the
 * number, and takes the name's tint from NameColor. A widget that is not set is skipped, so the
 * others are still filled.
 */
#include "game/camp/WarehouseItemScript.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/ItemBase.h"
#include "game/progress/Local.h"

eng::Color WarehouseItemScript::NameColor(ItemLevel level) {
    switch (level) {
        case ItemLevel::Normal:
            return eng::Color::FromBytes(210, 210, 210);
        case ItemLevel::Rare:
            return eng::Color::FromBytes(74, 164, 255);
        // Every level other than Normal and Rare ends up gold, a newly added one included.
        default:
            return eng::Color::FromBytes(255, 219, 0);
    }
}

void WarehouseItemScript::Init(const ItemBase& item, std::int32_t itemnum) {
    if (auto* i = icon.Get()) i->SetSprite(item.ShowSprite);
    if (auto* t = nameTxt.Get()) {
        t->SetText(Local::GetItemLocal(item.DisplayName));
        t->color = NameColor(item.ItemLevel);
    }
    if (auto* t = num.Get()) t->SetText(std::to_string(itemnum));
}

void WarehouseItemScript::Fields(eng::FieldIO& io) { io("icon", icon)("nameTxt", nameTxt)("num", num); }

LIUYAN_COMPONENT(WarehouseItemScript)
