#include "game/stagemap/StageCameraScript.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

void StageCameraScript::Start() { MinY = MapMinY(); }

float StageCameraScript::MapMinY() const {
    auto* nearObj = nearObject.Get();
    if (!nearObj) return 0;
    float half = 63.5f;
    if (auto* cam = eng::GameObject::FindWithTag("MainCamera"))
        if (auto* c = cam->GetComponent<eng::Camera>()) half = c->orthographicSize;
    const float base = nearObj->transform().position().y;
    float top = -1e9f;
    for (auto* r : nearObj->GetComponentsInChildren<eng::SpriteRenderer>()) {
        const float h = r->DrawSize().y * r->transform().lossyScale().y;
        top = std::max(top, r->transform().position().y - base + h / 2);
    }
    if (top < -1e8f) return 0;
    // Near layer at height y shows its pictures up to y + top; the view's top is `half`.
    return std::min(0.f, half - top);
}

void StageCameraScript::Update() {
    if (eng::Input::touchCount() != 1) {
        tracking_ = false;
        return;
    }
    eng::Touch touch = eng::Input::GetTouch(0);
    if (touch.phase == eng::TouchPhase::Began || !tracking_) {
        if (touch.phase == eng::TouchPhase::Began) m_screenPos = touch.position;
        lastTouch_ = touch.position;
        tracking_ = true;
        return;
    }
    if (touch.phase != eng::TouchPhase::Moved) {
        lastTouch_ = touch.position;
        return;
    }
    float dy = touch.position.y - lastTouch_.y;
    lastTouch_ = touch.position;
    neary = dy * eng::Time::deltaTime();
    auto* nearObj = nearObject.Get();
    float height = nearObj ? nearObj->transform().position().y : 0;
    if (height + neary < MinY) neary = MinY - height;
    if (height + neary > MaxY) neary = MaxY - height;
    farY = neary * FarRate;
    MoveLayers(neary, farY);
}

void StageCameraScript::SetLimit(float y) {
    LimitY = std::clamp(-y, MinY, MaxY);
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
