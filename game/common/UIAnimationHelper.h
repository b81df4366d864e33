#pragma once
#include <functional>

#include "engine/ui/Graphic.h"

namespace eng {
class GameObject;
}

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

    // A pop-up dialog's entrance: its panel unfolds from a line with a little
    // overshoot while its mask darkens. Either may be null.
    static void PopIn(eng::GameObject* panel, eng::Graphic* mask);
    // Its exit: the mask lightens and the panel folds back to a line; `done`
    // runs when it has (at once without a panel).
    static void PopOut(eng::GameObject* panel, eng::Graphic* mask, const Action& done);
};

}  // namespace UI
