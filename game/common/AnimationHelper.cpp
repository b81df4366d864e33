/*
 * Fades the alpha of one colour target or of a whole UI subtree. The timed calls differ only in
 * their targets and in their start and end values; all of them go through FadeTargets, which runs
 * a single tween and writes each step with SetAlpha. HideAllUI and ShowAllUI first collect their
 * targets with Gather, so graphics added after the call are not part of that fade.
 */
#include "game/common/AnimationHelper.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace {
// A colour target need not be a component, so the cast is checked; one that is not has no owner,
// and FadeTargets then starts nothing.
eng::GameObject* OwnerOf(eng::ColorTarget* st) {
    auto* c = dynamic_cast<eng::Component*>(st);
    return c ? c->gameObject() : nullptr;
}

// The object's own UI graphic first, then each child's subtree in order.
void Gather(eng::GameObject* g, std::vector<eng::ColorTarget*>& out) {
    if (auto* graphic = g->GetComponent<eng::Graphic>()) out.push_back(graphic);
    for (auto& ch : g->Children()) Gather(ch.get(), out);
}
}  // namespace

// Reads the current colour at every step, so a tint changed by other code during a fade is kept.
void AnimationHelper::SetAlpha(eng::ColorTarget* st, float alpha) {
    if (!st) return;
    auto c = st->GetColor();
    c.a = alpha;
    st->SetColor(c);
}

void AnimationHelper::FadeTargets(eng::GameObject* owner, const std::vector<eng::ColorTarget*>& targets, float from,
                                  float to, float time, float delay, Action action) {
    // Without an owner there is no tween, and the action does not run either.
    if (!owner) return;
    // Weak handles: a target destroyed during the fade is skipped.
    std::vector<std::pair<eng::Ref<eng::Component>, eng::ColorTarget*>> live;
    // The handle tells whether the target still lives, and the raw pointer beside it is used only
    // after that test. Targets that are not components are dropped here.
    for (auto* t : targets)
        if (auto* c = dynamic_cast<eng::Component*>(t)) live.emplace_back(eng::Ref<eng::Component>(c), t);
    auto apply = [live](float a) {
        for (auto& [ref, t] : live)
            if (ref) SetAlpha(t, a);
    };
    // One tween drives all targets, so the action runs once however many there are, even for an
    // empty list.
    auto h = eng::Tween::Value(owner, from, to, time);
    h.SetDelay(delay);
    h.OnUpdate(apply);
    h.OnComplete([apply, to, action = std::move(action)] {
        // Writes the exact end value before the action runs, so the action sees the finished fade.
        apply(to);
        if (action) action();
    });
}

void AnimationHelper::Hide(eng::ColorTarget* st) { SetAlpha(st, 0); }

void AnimationHelper::Hide(eng::ColorTarget* st, float time, float delay, float alpha, Action action) {
    if (!st) return;
    // Starts from 1 whatever the current alpha is: a target at 0.5 goes to full before it fades.
    FadeTargets(OwnerOf(st), {st}, 1, alpha, time, delay, std::move(action));
}

void AnimationHelper::Show(eng::ColorTarget* st, float time, float delay, float alpha, Action action) {
    if (!st) return;
    FadeTargets(OwnerOf(st), {st}, 0, alpha, time, delay, std::move(action));
}

void AnimationHelper::ChangeAlpha(eng::ColorTarget* st, float time, float delay, float startAlpha, float targetAlpha) {
    if (!st) return;
    FadeTargets(OwnerOf(st), {st}, startAlpha, targetAlpha, time, delay, nullptr);
}

void AnimationHelper::HideAllUI(eng::GameObject* st, float time, float delay, Action completeAction) {
    if (!st) return;
    std::vector<eng::ColorTarget*> targets;
    Gather(st, targets);
    FadeTargets(st, targets, 1, 0, time, delay, std::move(completeAction));
}

void AnimationHelper::ShowAllUI(eng::GameObject* st, float time, float delay, Action completeAction) {
    if (!st) return;
    std::vector<eng::ColorTarget*> targets;
    Gather(st, targets);
    FadeTargets(st, targets, 0, 1, time, delay, std::move(completeAction));
}

void AnimationHelper::ClearChildren(eng::Transform* transform) {
    if (!transform) return;
    for (size_t i = 0; i < transform->childCount(); ++i) eng::Component::Destroy(transform->GetChild(i)->gameObject());
}
