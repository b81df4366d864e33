/*
 * Turns touches and arrow keys into a clamped value and places the fill and handle to match.
 * Update maps a touch with ValueAt and passes it to SetValue, which clamps, refreshes and then
 * fires OnValueChanged. The sliders share two function-local statics: the focused slider and the
 * list that MoveFocus searches. A handler may destroy the slider it is called from, so Update
 * keeps a Ref to itself to notice that.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UI.h"

namespace eng {
namespace {
Ref<Slider>& FocusRef() {
    static Ref<Slider> f;
    return f;
}
std::vector<Ref<Slider>>& All() {
    static std::vector<Ref<Slider>> v;
    return v;
}
}  // namespace

// The bounds are sorted because std::clamp needs the lower one first, and a range may run
// backwards (minValue 100, maxValue 0). NaN and infinities become the lower bound.
float Slider::Clamp(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamp(v);
    Refresh();
}

// Compares the value after clamping, so pushing past an end is silent: at 100 of 0 to 100,
// SetValue(105) stores 100 again and fires nothing. Handlers run last and see the fill and handle
// already moved.
void Slider::SetValue(float v) {
    float old = value;
    SetValueWithoutNotify(v);
    if (value != old) OnValueChanged.Invoke(value);
}

// The signed span serves backward ranges too: from 100 to 0, the value 25 gives -75 / -100 = 0.75.
// An empty range gives 0 instead of dividing by zero.
float Slider::normalizedValue() const {
    float span = maxValue - minValue;
    return span == 0 ? 0.f : std::clamp((value - minValue) / span, 0.f, 1.f);
}

void Slider::Focus() { FocusRef() = Ref<Slider>(this); }
bool Slider::Focused() const { return FocusRef().Get() == this; }
Slider* Slider::FocusedSlider() { return FocusRef().Get(); }

Vec2 Slider::ScreenPointOf(float v) const {
    auto* r = GetComponent<UIRect>();
    Rect lr = r ? r->LocalRect() : Rect{-50, -50, 100, 100};
    float span = maxValue - minValue;
    float t = span == 0 ? 0.f : std::clamp((v - minValue) / span, 0.f, 1.f);
    return r ? r->LocalToScreen({lr.x + t * lr.w, lr.y + lr.h * 0.5f}) : Vec2{};
}

// Projects the point onto the line between the track's two ends, so a rotated or scaled track
// works and distance across it is ignored. With ends at (100, 500) and (500, 500), the point (200,
// 530) gives t = 40000 / 160000 = 0.25, which is 25 on a range of 0 to 100. Ends that coincide
// give t = 0, hence minValue.
float Slider::ValueAt(Vec2 p) const {
    Vec2 a = ScreenPointOf(minValue), b = ScreenPointOf(maxValue);
    Vec2 ab = b - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 <= 0 ? 0.f : std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.f, 1.f);
    return Clamp(minValue + t * (maxValue - minValue));
}

// Only the topmost graphic counts, so anything that catches touches above the slider blocks it;
// the slider's own child graphics lead back to it through their parents.
bool Slider::Hit(Vec2 p) const {
    Graphic* top = UI::Raycast(p);
    return top && top->GetComponentInParent<Slider>() == this;
}

void Slider::Refresh() {
    auto* r = GetComponent<UIRect>();
    if (!r) return;
    Rect lr = r->LocalRect();
    float t = normalizedValue();
    // Positions are in the track's local units. On a track 400 wide with a centred pivot, lr.x is
    // -200; at t = 0.25 the fill starts there, 100 wide, and the handle sits at -100.
    if (auto* f = fillRect.Get()) {
        f->size.x = t * lr.w;
        Vec3 p = f->transform().localPosition();
        f->transform().SetLocalPosition({lr.x, p.y, p.z});
    }
    if (auto* h = handleRect.Get()) {
        Vec3 p = h->transform().localPosition();
        h->transform().SetLocalPosition({lr.x + t * lr.w, p.y, p.z});
    }
}

void Slider::MoveFocus(int direction) {
    Vec2 here = ScreenPointOf(minValue);
    Slider* best = nullptr;
    float bestGap = 0;
    for (auto& s : All()) {
        Slider* o = s.Get();
        if (!o || o == this || !o->isActiveAndEnabled() || !o->interactable) continue;
        // Screen y grows upwards, so direction 1 looks up and -1 down. From y = 800 going down,
        // sliders at 700 and 600 have gaps of 100 and 200, and the nearer wins. Those within half
        // a unit count as the same row and are skipped.
        float gap = (o->ScreenPointOf(o->minValue).y - here.y) * static_cast<float>(direction);
        if (gap > 0.5f && (!best || gap < bestGap)) {
            best = o;
            bestGap = gap;
        }
    }
    if (best) best->Focus();
}

void Slider::Awake() {
    auto& all = All();
    // Destroyed sliders leave empty Refs behind; they are swept out here, when a new slider joins.
    all.erase(std::remove_if(all.begin(), all.end(), [](auto& s) { return !s; }), all.end());
    all.emplace_back(this);
    SetValueWithoutNotify(value);
}

void Slider::Update() {
    if (!interactable) {
        finger_ = -1;
        return;
    }
    Ref<Slider> self(this);
    bool fingerSeen = false;
    for (const Touch& t : Input::Touches()) {
        if (t.phase == TouchPhase::Began) {
            // One finger at a time: a second touch is ignored while the first drags.
            if (finger_ < 0 && Hit(t.position)) {
                finger_ = t.fingerId;
                fingerSeen = true;
                Focus();
                SetValue(ValueAt(t.position));
                if (!self) return;
            }
            continue;
        }
        if (t.fingerId != finger_) continue;
        fingerSeen = true;
        if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
            SetValue(ValueAt(t.position));
        } else {
            // An ended touch still sets the value at its last position; any other way of ending
            // keeps the value already reached.
            if (t.phase == TouchPhase::Ended) SetValue(ValueAt(t.position));
            finger_ = -1;
            if (self) OnRelease.Invoke(value);
        }
        if (!self) return;
    }
    // The dragging finger can vanish from the touch list without an end phase. Without this the
    // slider would stay in its drag and ignore the keys.
    if (!fingerSeen && finger_ >= 0) {
        finger_ = -1;
        OnRelease.Invoke(value);
        if (!self) return;
    }
    // Keys act on the focused slider once per frame, whichever slider runs first.
    if (!Focused() || finger_ >= 0) return;
    int dir = (Input::GetKeyDown(Key::Right) ? 1 : 0) - (Input::GetKeyDown(Key::Left) ? 1 : 0);
    if (dir != 0) {
        float before = value;
        // The sign makes Right move the handle right on backward ranges too: from 100 to 0 with
        // step 5, it takes 50 to 45.
        SetValue(value + keyStep * static_cast<float>(dir) * (maxValue >= minValue ? 1.f : -1.f));
        if (self && value != before) OnRelease.Invoke(value);
        if (!self) return;
    }
    if (Input::GetKeyDown(Key::Up))
        MoveFocus(1);
    else if (Input::GetKeyDown(Key::Down))
        MoveFocus(-1);
}

// A drag cut short by disabling still reports its release. The finger is cleared first, so
// handlers find Dragging() false.
void Slider::OnDisable() {
    if (finger_ >= 0) {
        finger_ = -1;
        OnRelease.Invoke(value);
    }
}

void Slider::Fields(FieldIO& io) {
    io("minValue", minValue)("maxValue", maxValue)("value", value)("wholeNumbers", wholeNumbers);
    io("keyStep", keyStep)("interactable", interactable)("fillRect", fillRect)("handleRect", handleRect);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, Slider)
