#pragma once
#include <cstdint>

#include "engine/core/Component.h"

#include "game/progress/ItemEnums.h"

class ItemBase;

namespace eng {
class Image;
class Text;
}  // namespace eng

// One warehouse cell: picture, name coloured by rarity, count.
class WarehouseItemScript : public eng::Component {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> nameTxt;
    eng::Ref<eng::Text> num;

    static eng::Color NameColor(ItemLevel level);

    void Init(const ItemBase& item, std::int32_t itemnum);

    void Fields(eng::FieldIO& io) override;
};
