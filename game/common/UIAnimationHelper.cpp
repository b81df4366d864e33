#include "game/common/UIAnimationHelper.h"

#include "game/common/AnimationHelper.h"

namespace UI {
namespace {
eng::GameObject* OwnerOf(eng::Graphic* st) { return st ? st->gameObject() : nullptr; }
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

}  // namespace UI
