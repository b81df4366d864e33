/*
 * Fills in one pop-up and queues its whole life in a single Init call, with no Update or later
 * call needed. All tweens are started together and separated by their delays, so the timing
 * constants must keep their order. An item that is null or has no picture ends the object at once.
 */
#include "game/presentation/MaterialShowScript.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/TransformHelper.h"
#include "game/common/UIAnimationHelper.h"
#include "game/presentation/BattleCore.h"
#include "game/progress/ItemBase.h"

void MaterialShowScript::Init(ObjectBase* obj, const ItemBase* item, int num, bool onlyOne, eng::GameObject* canvas) {
    eng::Log::Info("show material");
    if (!item || item->ShowSprite.empty()) {
        Destroy(gameObject());
        return;
    }
    if (auto* i = Icon.Get()) i->SetSprite(item->ShowSprite);
    if (auto* t = Num.Get()) t->SetText("+" + std::to_string(num));
    if (canvas && gameObject()->parent() != canvas) transform().SetParent(&canvas->transform(), false);
    transform().SetLocalScale({1, 1, 1});
    if (obj) {
        eng::Vec3 p = obj->transform().position();
        p.z = 0;
        // A single pop-up sits on the object itself, others are shifted by (1, 1). Without an
        // object the position is left alone.
        transform().SetPosition(onlyOne ? p : TransformHelper::Shift(p, 1, 1));
    }
    UI::AnimationHelper::Hide(Icon.Get());
    UI::AnimationHelper::Hide(Num.Get());
    UI::AnimationHelper::Show(Icon.Get(), FadeInTime, 0);
    UI::AnimationHelper::Show(Num.Get(), FadeInTime, 0);
    auto* self = gameObject();
    // Grows from 0 to 0.2 s, settles by 0.4 s, shrinks from 1.5 to 1.6 s and is destroyed at 2 s.
    // LifeTime must stay above HideAfter + HideTime, or the shrinking is cut short.
    eng::Tween::Scale(self, {SwellScale, SwellScale, SwellScale}, SwellTime);
    eng::Tween::Scale(self, {1, 1, 1}, SwellTime).SetDelay(SwellTime);
    eng::Tween::Scale(self, {0, 0, 0}, HideTime).SetDelay(HideAfter);
    Destroy(self, LifeTime);
}

void MaterialShowScript::Fields(eng::FieldIO& io) { io("Icon", Icon)("Num", Num); }

LIUYAN_COMPONENT(MaterialShowScript)
