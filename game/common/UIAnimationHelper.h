#pragma once
#include <functional>

#include "engine/ui/Graphic.h"

namespace UI {

// Fades of UI graphics (images and texts); every call does nothing for null.
class AnimationHelper {
public:
    using Action = std::function<void()>;

    static void Hide(eng::Graphic* st);
    static void Show(eng::Graphic* st);
    static void Hide(eng::Graphic* st, float time, float delay, Action action = nullptr);
    static void Show(eng::Graphic* st, float time, float delay, float alpha = 1, Action action = nullptr);
    static void ChangeAlpha(eng::Graphic* st, float time, float delay, float startAlpha, float targetAlpha);
    static void ChangeAlpha(eng::Graphic* st, float Alpha);
};

}  // namespace UI
