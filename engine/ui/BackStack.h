#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace eng {

class Button;

// "Go back one level" (Escape, a phone's back key). Screens and dialogs push
// a handler when they open; dialogs come before screens, and among each the
// newest handler whose owner is alive and active gets the key. A handler
// returns false to pass it further down.
class BackStack {
public:
    enum Level { ScreenLevel = 0, DialogLevel = 1 };
    static int Push(Component* owner, std::function<bool()> onBack, Level level = DialogLevel);
    static void Remove(int id);
    // True when some handler took it.
    static bool Back();
    // Handlers whose owner is alive and active.
    static size_t Count();
    // True while a dialog's handler is usable: a dialog is open over the screen.
    static bool DialogOpen();
    static void Reset();
};

// Escape (or the back key) presses this button while it is shown: active,
// interactable and not folded to nothing (a dialog's close or cancel button).
class BackKeyButton : public Component {
public:
    // The button on the same object when unset.
    Ref<Button> button;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldIO& io) override;

private:
    bool Shown() const;
    int id_ = 0;
};

}  // namespace eng
