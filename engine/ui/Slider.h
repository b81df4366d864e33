#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UIRect.h"

namespace eng {

// A horizontal slider over its object's rectangle (the track). A touch that
// begins on it jumps the value to the touch and drags it; the arrow keys move
// the focused slider by `keyStep` (Up and Down move the focus to the slider
// above or below). `fillRect` (pivot at its left) grows from the track's left
// end; `handleRect` sits at the value. OnValueChanged fires on every change,
// OnRelease once a drag or a key press is over.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 100;
    float value = 0;
    bool wholeNumbers = true;
    float keyStep = 5;
    bool interactable = true;
    Ref<UIRect> fillRect;
    Ref<UIRect> handleRect;

    Event<float> OnValueChanged;
    Event<float> OnRelease;

    // Clamped (and rounded with wholeNumbers); fires OnValueChanged when it changes.
    void SetValue(float v);
    // Without OnValueChanged (a dialog showing a stored value).
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    bool Dragging() const { return finger_ >= 0; }

    void Focus();
    bool Focused() const;
    static Slider* FocusedSlider();
    // The value a screen point on the track stands for.
    float ValueAt(Vec2 screenPoint) const;
    // The screen point of a value on the track (the automation drags to it).
    Vec2 ScreenPointOf(float v) const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Fields(FieldIO& io) override;

private:
    float Clamp(float v) const;
    void Refresh();
    bool Hit(Vec2 screenPoint) const;
    void MoveFocus(int direction);
    int finger_ = -1;
};

}  // namespace eng
