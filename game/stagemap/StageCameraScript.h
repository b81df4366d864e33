#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The map's drag: one finger moves the near layer with it, point for point at
// any frame rate, kept between MinY and MaxY, and the far layer by 0.3 of
// that step; let go while moving, the map glides on and slows down. The
// mouse wheel, the arrow keys and Page Up / Page Down move it too. MinY is 0
// for a map one section tall; a taller map lowers it so the drag reaches the
// map's top (worked out from its pictures at start).
class StageCameraScript : public eng::Component {
public:
    static constexpr float MaxY = 127.f;
    static constexpr float FarRate = 0.3f;
    // Screen pixels of the reference canvas for one wheel notch, an arrow key, a page key.
    static constexpr float WheelStep = 240, KeyStep = 160, PageStep = 1500;
    // A glide loses this share of its speed every second; one slower than
    // MinGlide pixels a second stops.
    static constexpr float GlideKeep = 0.05f, MinGlide = 30;

    float CAM_Yspeed = 2;
    float currentSpeed = 0;
    eng::Ref<eng::GameObject> nearObject;
    eng::Ref<eng::GameObject> farObject;
    eng::Ref<eng::GameObject> test;
    float LimitY = 0;
    // The last step of each layer.
    float neary = 0;
    float farY = 0;
    float moveSpeed = 100;
    eng::Vec2 m_screenPos;
    float MinY = 0;

    void Start() override;
    // The lowest near-layer height at which the top of its pictures still
    // reaches the top of the view (never above 0).
    float MapMinY() const;

    void Update() override;
    // Moves the map to a height: the near layer up by -y kept within MinY..MaxY.
    void SetLimit(float y);
    // Moves the near layer up by `step` world units (and the far one by 0.3
    // of it), kept within its ends; returns the step taken.
    float Scroll(float step);
    // Scrolls so that `world` (a point on the near layer) is at the middle
    // of the view, as near as the map's ends allow.
    void FocusOn(eng::Vec3 world);
    // The same, eased out over `seconds` (a finger, the wheel or a key stops it).
    void ScrollTo(eng::Vec3 world, float seconds);
    bool Scrolling() const { return scrollLeft_ > 0; }
    // World units for one screen pixel of the reference canvas.
    float WorldPerPixel() const;
    // The glide's speed now, in world units a second (0 when still).
    float GlideSpeed() const { return glide_; }

    void Fields(eng::FieldIO& io) override;

private:
    void MoveLayers(float nearStep, float farStep);
    eng::Vec2 lastTouch_;
    bool tracking_ = false;
    // The finger's recent speed (world units a second), for the glide.
    float glide_ = 0, fingerSpeed_ = 0;
    bool limitsKnown_ = false;
    // An eased scroll under way: the near layer's height it started from and
    // goes to, its length and the time left of it.
    float scrollFrom_ = 0, scrollTo_ = 0, scrollTime_ = 0, scrollLeft_ = 0;
};
