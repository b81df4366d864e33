/*
 * Holds the chain and collection rules that gems share. CheckNextLink decides what may follow a
 * gem, and ChangeLinkType sets the chain's type to the gem's own. PlayCollectEffect turns the
 * index into a burst size, then hides the sprite.
 */
#include "game/battle/GemBase.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/battle/GemBurstBase.h"
#include "game/battle/ObjectHelper.h"
#include "game/common/AnimationHelper.h"
#include "game/common/Global.h"

bool GemBase::CheckNextLink(ObjectTypeEnum currentType, ObjectBase* next) {
    if (!next || !ObjectHelper::CheckDistance(this, next, linkRange)) return false;
    // Type values from 100 up may follow whatever the current type; lower ones must equal it.
    return static_cast<int>(next->objectType) >= 100 || next->objectType == currentType;
}

BattleActiveResult GemBase::ActiveTest(ObjectTypeEnum, bool& isKill) {
    BattleActiveResult r;
    r.Damage = 1;
    isKill = true;
    return r;
}

BattleActiveResult GemBase::Active() {
    BattleActiveResult r;
    r.Damage = 1;
    r.ActionResult = ActiveResult::PlayerMove;
    return r;
}

bool GemBase::ChangeLinkType(ObjectTypeEnum& type) {
    type = objectType;
    return true;
}

// The results 0, 1 and 2 match GemBurstBase::Step, to which PlayCollectEffect casts them; an index
// equal to a threshold already gets the larger step.
int GemBase::EffectStep(int index) {
    if (index < Global::MiddleSpeedActiveNum) return 0;
    if (index < Global::HighSpeedActiveNum) return 1;
    return 2;
}

void GemBase::PlayCollectEffect(eng::TemplateRef<GemBurstBase>& ps, int index, const eng::Color& bright,
                                const eng::Color& dark) {
    if (ps) {
        // A typed reference's template has the component on its root.
        auto* script = Instantiate<GemBurstBase>(*ps.tpl);
        script->transform().SetPosition(transform().position());
        script->Init(static_cast<GemBurstBase::Step>(EffectStep(index)), bright, dark);
        script->Play();
    }
    // Outside the if, so a gem with no effect template still has its sprite hidden.
    AnimationHelper::Hide(showSprite.Get(), 0.3f, 0);
}
