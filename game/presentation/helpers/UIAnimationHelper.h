#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace UI {

// Fades of UI graphics (images and texts); every call does nothing for null.
class AnimationHelper {
public:
    using Action = std::function<void()>;

    static void Hide(eng::ColorTarget* st);
    static void Show(eng::ColorTarget* st);
    static void Hide(eng::ColorTarget* st, float time, float delay, Action action = nullptr);
    static void Show(eng::ColorTarget* st, float time, float delay, float alpha = 1, Action action = nullptr);
    static void ChangeAlpha(eng::ColorTarget* st, float time, float delay, float startAlpha, float targetAlpha);
    static void ChangeAlpha(eng::ColorTarget* st, float Alpha);
};

}  // namespace UI
