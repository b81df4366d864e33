#pragma once
#include "engine/core/Component.h"
#include "game/presentation/BattleTypes.h"

class ItemBase;

// Gained-material pop-up over a board object: the item's picture and "+N"
// fade in, swell and settle, then shrink away; it destroys itself.
class MaterialShowScript : public eng::Component {
public:
    static constexpr float FadeInTime = 0.4f, SwellScale = 1.5f, SwellTime = 0.2f, HideAfter = 1.5f, HideTime = 0.1f,
                           LifeTime = 2.f;

    eng::Ref<eng::Image> Icon;
    eng::Ref<eng::Text> Num;

    void Init(ObjectBase* obj, const ItemBase* item, int num, bool onlyOne, eng::GameObject* canvas);
    void Fields(eng::FieldIO& io) override;
};
