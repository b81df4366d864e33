/*
 * Turns touches into clicks and clicks into listener calls. Update follows one finger from press
 * to release, asks UI::Raycast whether this button is on top, and then repaints the tint. Click
 * runs the same listeners when called directly. The pressed look depends on finger_ and over_
 * together, where a finger_ of -1 means that no touch is held.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"

namespace eng {

int Button::AddListener(std::function<void()> listener, const Object* owner) {
    if (owner) listener = Bind(owner, std::move(listener));
    listeners_.push_back({nextId_, std::move(listener), owner ? owner->Life() : nullptr});
    return nextId_++;
}

void Button::RemoveListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](auto& l) { return l.id == id; }),
                     listeners_.end());
}

void Button::RemoveAllListeners() { listeners_.clear(); }

void Button::SetInteractable(bool on) {
    interactable = on;
    // Forgetting the finger means that a touch already down no longer clicks when it ends, even if
    // the button is made interactable again first.
    if (!on) finger_ = -1;
    ApplyLook();
}

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [](auto& l) { return l.ownerLife && !*l.ownerLife; }),
        listeners_.end());
    // A copy: a listener may add or remove listeners, or destroy the button.
    auto calls = listeners_;
    Ref<Button> self(this);
    for (auto& l : calls) {
        if (!self) break;
        // Looked up in the live list each time, so a listener removed by an earlier one is
        // skipped, while one added during this click waits for the next.
        bool still = std::any_of(listeners_.begin(), listeners_.end(), [&](auto& x) { return x.id == l.id; });
        if (still) l.fn();
    }
    return true;
}

bool Button::TopmostAt(Vec2 screenPoint) const {
    Graphic* top = UI::Raycast(screenPoint);
    // The nearest button at or above the top graphic is compared, so touching a label inside the
    // button counts as touching the button.
    return top && top->GetComponentInParent<Button>() == this;
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyLook();
}

void Button::Update() {
    bool fingerSeen = false;
    for (const Touch& t : Input::Touches()) {
        if (t.phase == TouchPhase::Began) {
            // A button that already follows a finger ignores new ones until that touch is over.
            if (finger_ < 0 && interactable && TopmostAt(t.position)) {
                finger_ = t.fingerId;
                over_ = true;
                fingerSeen = true;
            }
            continue;
        }
        if (t.fingerId != finger_) continue;
        fingerSeen = true;
        if (t.phase == TouchPhase::Moved) {
            over_ = TopmostAt(t.position);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            finger_ = -1;
            over_ = false;
            // The press state is cleared before Click, so listeners see the button as released.
            // The position is tested again because over_ is only refreshed by Moved.
            if (t.phase == TouchPhase::Ended && TopmostAt(t.position)) {
                Ref<Button> self(this);
                Click();
                // A listener may have destroyed this button, after which no member may be touched.
                if (!self) return;
            }
        }
    }
    if (!fingerSeen) finger_ = -1;  // the touch went away without ending here
    ApplyLook();
}

void Button::OnDisable() {
    finger_ = -1;
    over_ = false;
}

void Button::ApplyLook() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    // The disabled tint takes precedence over the pressed one.
    g->SetTint(!interactable ? disabledColor : IsPressed() ? pressedColor : normalColor);
}

void Button::Fields(FieldIO& io) {
    io("interactable", interactable)("targetGraphic", targetGraphic)("normalColor", normalColor);
    io("pressedColor", pressedColor)("disabledColor", disabledColor);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, Button)
