#include "game/presentation/MaterialShowScript.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/TransformHelper.h"
#include "game/common/UIAnimationHelper.h"
#include "game/presentation/BattleCore.h"
#include "game/progress/ItemBase.h"

void MaterialShowScript::Init(ObjectBase* obj, const ItemBase* item, int num, bool onlyOne,
                              eng::GameObject* /*canvas*/) {
    if (auto* i = Icon.Get(); i && item) i->SetSprite(item->ShowSprite);
    if (auto* t = Num.Get()) t->SetText("+" + std::to_string(num));
    if (obj) {
        eng::Vec3 p = obj->transform().position();
        transform().SetPosition(onlyOne ? p : TransformHelper::Shift(p, 1, 1));
    }
    UI::AnimationHelper::Hide(Icon.Get(), 0.3f, 1.2f);
    UI::AnimationHelper::Hide(Num.Get(), 0.3f, 1.2f);
    eng::GameObject::Destroy(gameObject(), 2);
}

void MaterialShowScript::Fields(eng::FieldIO& io) { io("Icon", Icon)("Num", Num); }

LIUYAN_COMPONENT(MaterialShowScript)
