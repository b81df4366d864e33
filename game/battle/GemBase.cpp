#include "game/battle/GemBase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/battle/ObjectHelper.h"
#include "game/common/AnimationHelper.h"
#include "game/common/Global.h"
#if __has_include("game/presentation/GemCollectScript.h")
#include "game/presentation/GemCollectScript.h"
#define LIUYAN_HAS_GEM_BURST 1
#endif
#if __has_include("engine/render/SpriteRenderer.h")
#include "engine/render/SpriteRenderer.h"
#define LIUYAN_HAS_SPRITE_RENDERER 1
#endif

bool GemBase::CheckNextLink(ObjectTypeEnum currentType, ObjectBase* next) {
    if (!next || !ObjectHelper::CheckDistance(this, next, linkRange)) return false;
    return static_cast<int>(next->objectType) >= 100 || next->objectType == currentType;
}

BattleActiveResult GemBase::ActiveTest(bool& isKill) {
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

int GemBase::EffectStep(int index) {
    if (index < Global::MiddleSpeedActiveNum) return 0;
    if (index < Global::HighSpeedActiveNum) return 1;
    return 2;
}

void GemBase::PlayCollectEffect(eng::TemplateRef& ps, int index, eng::Color bright, eng::Color dark) {
#ifdef LIUYAN_HAS_GEM_BURST
    if (ps) {
        eng::GameObject* burst = eng::GameObject::Instantiate(*ps.tpl);
        burst->transform().SetPosition(transform().position());
        if (auto* script = burst->GetComponent<GemCollectScript>()) {
            script->Init(static_cast<GemCollectScript::Step>(EffectStep(index)), bright, dark);
            script->Play();
        }
    }
#else
    (void)ps;
    (void)index;
    (void)bright;
    (void)dark;
#endif
#ifdef LIUYAN_HAS_SPRITE_RENDERER
    AnimationHelper::Hide(showSprite.Get(), 0.3f, 0);
#else
    eng::Tween::Fade(gameObject(), 0, 0.3f);
#endif
}
