#pragma once
#include "engine/core/Component.h"
#include "game/presentation/BattleTypes.h"

class ItemBase;

// Gained-material pop-up over a board object. For now it shows the count and
// fades; the item picture comes with the camp's pop-ups.
class MaterialShowScript : public eng::Component {
public:
    eng::Ref<eng::Image> Icon;
    eng::Ref<eng::Text> Num;

    void Init(ObjectBase* obj, const ItemBase* item, int num, bool onlyOne, eng::GameObject* canvas);
    void Fields(eng::FieldIO& io) override;
};
