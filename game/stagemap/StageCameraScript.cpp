#include "game/stagemap/StageCameraScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/BackStack.h"

void StageCameraScript::Start() {
    if (!limitsKnown_) MinY = MapMinY();
    limitsKnown_ = true;
}

void StageCameraScript::FocusOn(eng::Vec3 world) {
    Start();
    glide_ = 0;
    float centre = 0;
    if (auto* cam = eng::GameObject::FindWithTag("MainCamera")) centre = cam->transform().position().y;
    Scroll(centre - world.y);
}

void StageCameraScript::ScrollTo(eng::Vec3 world, float seconds) {
    Start();
    glide_ = 0;
    auto* nearObj = nearObject.Get();
    if (!nearObj) return;
    float centre = 0;
    if (auto* cam = eng::GameObject::FindWithTag("MainCamera")) centre = cam->transform().position().y;
    scrollFrom_ = nearObj->transform().position().y;
    scrollTo_ = std::clamp(scrollFrom_ + centre - world.y, MinY, MaxY);
    scrollTime_ = scrollLeft_ = std::max(seconds, 1e-3f);
}

float StageCameraScript::MapMinY() const {
    auto* nearObj = nearObject.Get();
    if (!nearObj) return 0;
    float half = 63.5f;
    if (auto* cam = eng::GameObject::FindWithTag("MainCamera"))
        if (auto* c = cam->GetComponent<eng::Camera>()) half = c->orthographicSize;
    const float base = nearObj->transform().position().y;
    // A value below any real height: if it is still there after the loop, no sprite was found and
    // the limit is 0.
    float top = -1e9f;
    for (auto* r : nearObj->GetComponentsInChildren<eng::SpriteRenderer>()) {
        const float h = r->DrawSize().y * r->transform().lossyScale().y;
        top = std::max(top, r->transform().position().y - base + h / 2);
    }
    if (top < -1e8f) return 0;
    // Near layer at height y shows its pictures up to y + top; the view's top is `half`.
    return std::min(0.f, half - top);
}

float StageCameraScript::WorldPerPixel() const {
    float half = 63.5f;
    if (auto* cam = eng::GameObject::FindWithTag("MainCamera"))
        if (auto* c = cam->GetComponent<eng::Camera>()) half = c->orthographicSize;
    // The view is the reference canvas's 1920 pixels tall.
    return 2 * half / 1920.f;
}

float StageCameraScript::Scroll(float step) {
    auto* nearObj = nearObject.Get();
    float height = nearObj ? nearObj->transform().position().y : 0;
    neary = step;
    if (height + neary < MinY) neary = MinY - height;
    if (height + neary > MaxY) neary = MaxY - height;
    farY = neary * FarRate;
    MoveLayers(neary, farY);
    return neary;
}

void StageCameraScript::Update() {
    const float dt = eng::Time::deltaTime();
    const float unit = WorldPerPixel();
    // Wheel and keys, unless a dialog over the map has them.
    if (!eng::BackStack::DialogOpen()) {
        float keys = 0;
        if (eng::Input::GetKeyDown(eng::Key::Up)) keys -= KeyStep;
        if (eng::Input::GetKeyDown(eng::Key::Down)) keys += KeyStep;
        if (eng::Input::GetKeyDown(eng::Key::PageUp)) keys -= PageStep;
        if (eng::Input::GetKeyDown(eng::Key::PageDown)) keys += PageStep;
        // A turn away from the user shows what lies above.
        keys -= eng::Input::mouseScrollDelta() * WheelStep;
        if (keys != 0) {
            glide_ = scrollLeft_ = 0;
            Scroll(keys * unit);
        }
    }
    // A new finger takes the map over (the one lifting off a button that started the scroll does not).
    if (eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Began) scrollLeft_ = 0;
    if (scrollLeft_ > 0) {
        scrollLeft_ = std::max(0.f, scrollLeft_ - dt);
        // Ease out: fast at first, settling on the target.
        float t = 1 - scrollLeft_ / scrollTime_;
        float eased = 1 - (1 - t) * (1 - t) * (1 - t);
        auto* nearObj = nearObject.Get();
        if (nearObj) Scroll(scrollFrom_ + (scrollTo_ - scrollFrom_) * eased - nearObj->transform().position().y);
        return;
    }
    if (eng::Input::touchCount() != 1) {
        if (tracking_) glide_ = fingerSpeed_;
        tracking_ = false;
        fingerSpeed_ = 0;
        // Let go: the map glides on, slower each frame, and stops at its ends.
        if (glide_ != 0 && dt > 0) {
            float moved = Scroll(glide_ * dt);
            glide_ *= std::pow(GlideKeep, dt);
            if (std::fabs(glide_) < MinGlide * unit || std::fabs(moved) < std::fabs(glide_ * dt) * 0.5f) glide_ = 0;
        }
        return;
    }
    eng::Touch touch = eng::Input::GetTouch(0);
    if (touch.phase == eng::TouchPhase::Began || !tracking_) {
        if (touch.phase == eng::TouchPhase::Began) m_screenPos = touch.position;
        lastTouch_ = touch.position;
        tracking_ = true;
        glide_ = fingerSpeed_ = 0;
        return;
    }
    if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) {
        // The release's own movement still counts; a cancel does not glide.
        float dy = touch.position.y - lastTouch_.y;
        if (touch.phase == eng::TouchPhase::Ended && dy != 0) Scroll(dy * unit);
        glide_ = touch.phase == eng::TouchPhase::Ended ? fingerSpeed_ : 0;
        tracking_ = false;
        fingerSpeed_ = 0;
        return;
    }
    if (touch.phase != eng::TouchPhase::Moved) {
        lastTouch_ = touch.position;
        // A finger held still forgets its speed.
        if (dt > 0) fingerSpeed_ *= std::pow(0.001f, dt);
        return;
    }
    float dy = touch.position.y - lastTouch_.y;
    lastTouch_ = touch.position;
    float moved = Scroll(dy * unit);
    if (dt > 0) {
        // Smoothed over a few frames, so one jittery sample does not fling the map.
        float now = moved / dt;
        float k = std::min(1.f, dt / 0.05f);
        fingerSpeed_ += (now - fingerSpeed_) * k;
    }
}

void StageCameraScript::SetLimit(float y) {
    LimitY = std::clamp(-y, MinY, MaxY);
    // MoveLayers adds to the current positions, so the near layer ends at LimitY only when it
    // starts from height 0.
    MoveLayers(LimitY, LimitY * FarRate);
}

void StageCameraScript::MoveLayers(float nearStep, float farStep) {
    if (auto* n = nearObject.Get()) n->transform().SetPosition(n->transform().position() + eng::Vec3{0, nearStep, 0});
    if (auto* f = farObject.Get()) f->transform().SetPosition(f->transform().position() + eng::Vec3{0, farStep, 0});
}

void StageCameraScript::Fields(eng::FieldIO& io) {
    io("CAM_Yspeed", CAM_Yspeed)("currentSpeed", currentSpeed)("nearObject", nearObject)("farObject", farObject)(
        "test", test)("LimitY", LimitY)("neary", neary)("farY", farY)("moveSpeed", moveSpeed);
}

LIUYAN_COMPONENT(StageCameraScript)
