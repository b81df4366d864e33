#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

// Fades of sprites (anything whose colour can be set). Every call does nothing
// for a null target; tweened fades always start from their stated start value
// and keep the target's red, green and blue as they are at every step.
class AnimationHelper {
public:
    using Action = std::function<void()>;

    static void Hide(eng::ColorTarget* st);
    static void Hide(eng::ColorTarget* st, float time, float delay, float alpha = 0, Action action = nullptr);
    static void Show(eng::ColorTarget* st, float time, float delay, float alpha = 1, Action action = nullptr);
    static void ChangeAlpha(eng::ColorTarget* st, float time, float delay, float startAlpha, float targetAlpha);
    // Every UI graphic of `st` and its descendants (the object first, then each
    // child and its own descendants in order), all faded together.
    static void HideAllUI(eng::GameObject* st, float time, float delay, Action completeAction = nullptr);
    static void ShowAllUI(eng::GameObject* st, float time, float delay, Action completeAction = nullptr);
    static void ClearChildren(eng::Transform* transform);

    // The one fade primitive shared with the UI helper: alpha from `from` to
    // `to` over `time` after `delay` on every target, then `action`.
    static void FadeTargets(eng::GameObject* owner, const std::vector<eng::ColorTarget*>& targets, float from, float to,
                            float time, float delay, Action action);
    static void SetAlpha(eng::ColorTarget* st, float alpha);
};
