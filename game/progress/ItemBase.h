#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/progress/ItemEnums.h"
#include "game/progress/Local.h"

// Base of every item template: authored data, never changed at run time.
class ItemBase : public eng::Component {
public:
    std::string ItemKey;
    ItemText DisplayName = ItemText::Blueprint;
    // Resource path of the icon.
    std::string ShowSprite;
    ::ItemLevel ItemLevel = ::ItemLevel::Normal;
    ::ItemType ItemType = ::ItemType::None;
    // Declared stack limit; nothing applies it.
    std::int32_t StackMax = 1;

    void Fields(eng::FieldIO& io) override;

protected:
    ItemBase() = default;
};
