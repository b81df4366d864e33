/*
 * Gives UI graphics the fades of the global AnimationHelper, which the leading :: tells apart from
 * this class of the same name, and adds the entrance and exit of dialogs. Timed fades go to
 * FadeTargets with a one-element list. PopIn and PopOut start a panel scale and a mask fade side
 * by side.
 */
#include "game/common/UIAnimationHelper.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/common/AnimationHelper.h"

namespace UI {
namespace {
eng::GameObject* OwnerOf(eng::Graphic* st) { return st ? st->gameObject() : nullptr; }
constexpr float kPopInTime = 0.3f, kMaskTime = 0.1f, kPopOutTime = 0.1f, kMaskAlpha = 0.75f;
}  // namespace

void AnimationHelper::Hide(eng::Graphic* st) { ::AnimationHelper::SetAlpha(st, 0); }
void AnimationHelper::Show(eng::Graphic* st) { ::AnimationHelper::SetAlpha(st, 1); }
void AnimationHelper::ChangeAlpha(eng::Graphic* st, float Alpha) { ::AnimationHelper::SetAlpha(st, Alpha); }

void AnimationHelper::Hide(eng::Graphic* st, float time, float delay, Action action) {
    if (!st) return;
    ::AnimationHelper::FadeTargets(OwnerOf(st), {st}, 1, 0, time, delay, std::move(action));
}

void AnimationHelper::Show(eng::Graphic* st, float time, float delay, float alpha, Action action) {
    if (!st) return;
    ::AnimationHelper::FadeTargets(OwnerOf(st), {st}, 0, alpha, time, delay, std::move(action));
}

void AnimationHelper::ChangeAlpha(eng::Graphic* st, float time, float delay, float startAlpha, float targetAlpha) {
    if (!st) return;
    ::AnimationHelper::FadeTargets(OwnerOf(st), {st}, startAlpha, targetAlpha, time, delay, nullptr);
}

void AnimationHelper::PopIn(eng::GameObject* panel, eng::Graphic* mask) {
    if (panel) {
        // Flattened at once, so the unfolding starts from zero height whatever scale the panel
        // had.
        panel->transform().SetLocalScale({1, 0, 1});
        eng::Tween::Scale(panel, {1, 1, 1}, kPopInTime).SetEase(eng::EaseType::OutBack);
    }
    ChangeAlpha(mask, kMaskTime, 0, 0, kMaskAlpha);
}

void AnimationHelper::PopOut(eng::GameObject* panel, eng::Graphic* mask, const Action& done) {
    // Starts from 0.75, the value PopIn ends on, so the mask of a fully opened dialog does not
    // jump.
    ChangeAlpha(mask, kMaskTime, 0, kMaskAlpha, 0);
    // `done` hangs on the panel's tween, not on the mask's fade, so it still runs when the mask is
    // null.
    if (panel)
        eng::Tween::Scale(panel, {1, 0, 1}, kPopOutTime).OnComplete(done);
    else if (done)
        done();
}

}  // namespace UI
