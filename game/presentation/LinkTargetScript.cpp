/*
 * Drives a marker that appears at a point, glides to later points and fades out again. Show, Move
 * and Hide share isShowing, which decides whether a new position is jumped to or tweened to. Awake
 * starts with everything hidden and the number blank.
 */
#include "game/presentation/LinkTargetScript.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/common/AnimationHelper.h"
#include "game/common/UIAnimationHelper.h"

void LinkTargetScript::Awake() {
    AnimationHelper::Hide(sprite.Get());
    AnimationHelper::Hide(attackNumIcon.Get());
    if (auto* t = AttackNum.Get()) t->SetText("");
    UI::AnimationHelper::Hide(AttackNum.Get());
}

void LinkTargetScript::Show(eng::Vec3 pos, int damage) {
    // Damage below zero is shown as "0", so -3 never reaches the screen.
    if (auto* t = AttackNum.Get()) t->SetText(damage < 0 ? "0" : std::to_string(damage));
    UI::AnimationHelper::Show(AttackNum.Get());
    AnimationHelper::Show(attackNumIcon.Get(), 0, 0);
    if (isShowing) {
        Move(pos);
        return;
    }
    isShowing = true;
    // A fresh marker is placed directly and shrinks from 1.2 to 1, so it does not slide in from
    // its last place.
    transform().SetPosition({pos.x, pos.y, 0});
    AnimationHelper::Show(sprite.Get(), 0.1f, 0);
    transform().SetLocalScale({1.2f, 1.2f, 1});
    eng::Tween::Scale(gameObject(), {1, 1, 1}, 0.1f);
}

void LinkTargetScript::Move(eng::Vec3 pos) {
    eng::Tween::Move(gameObject(), {pos.x, pos.y, transform().position().z}, 0.1f);
}

void LinkTargetScript::Hide() {
    // Cleared at once, so a Show during the fade places the marker anew.
    isShowing = false;
    AnimationHelper::Hide(sprite.Get(), 0.1f, 0);
    AnimationHelper::Hide(attackNumIcon.Get());
    if (auto* t = AttackNum.Get()) t->SetText("");
    UI::AnimationHelper::Hide(AttackNum.Get());
}

void LinkTargetScript::Fields(eng::FieldIO& io) {
    io("sprite", sprite)("AttackNum", AttackNum)("attackNumIcon", attackNumIcon)("isShowing", isShowing);
}

LIUYAN_COMPONENT(LinkTargetScript)
