/*
 * Looks up the parts named by the path fields once, in Start, and keeps them as references that
 * later code tests before use, so a scene lacking some parts still runs the rest. From then on the
 * Tick routine acts at each interval, OnClick answers the button's listener, and Update bends the
 * line each frame from the rest positions Start recorded.
 */
#include "engine/app/DemoController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
template <class T>
T* Part(const std::string& path) {
    // An empty path gives null silently; a path with no object, or an object lacking the
    // component, gives null and a logged error.
    if (path.empty()) return nullptr;
    GameObject* g = World::ActiveScene()->Find(path);
    T* c = g ? g->GetComponent<T>() : nullptr;
    if (!c) Log::Error("demo: no " + GameObject::TypeNameOf<T>() + " at '" + path + "'");
    return c;
}
}  // namespace

void DemoController::Start() {
    mover_ = mover.empty() ? nullptr : World::ActiveScene()->Find(mover);
    status_ = Part<Text>(status);
    clickLabel_ = Part<Text>(clickLabel);
    button_ = Part<Button>(button);
    sparks_ = Part<ParticleSystem>(sparks);
    line_ = Part<LineRenderer>(line);
    hero_ = Part<Animator>(hero);
    if (GameObject* m = mover_.Get()) {
        Vec3 p = m->transform().localPosition();
        // Starting at the left end makes the ping-pong swing symmetric about the placed position:
        // x = 2 with moveRange 3 runs from -1 to 5.
        m->transform().SetLocalPosition({p.x - moveRange, p.y, p.z});
        Tween::MoveLocal(m, {p.x + moveRange, p.y, p.z}, 2.f).SetEase(EaseType::InOutQuad).SetLoopPingPong();
    }
    if (button_) button_->AddListener([this] { OnClick(); }, this);
    if (line_)
        for (auto& v : line_->vertices) lineRest_.push_back(v.position);
    StartRoutine(Tick());
}

Routine DemoController::Tick() {
    while (true) {
        co_await Wait(tickSeconds);
        ++ticks_;
        if (status_) status_->SetText("已运行 " + std::to_string(ticks_) + " 秒");
        if (hero_) hero_->SetTrigger("Jump");
        // Sparks come on even ticks only: 2, 4, 6.
        if (sparks_ && ticks_ % 2 == 0) sparks_->Emit(12);
    }
}

void DemoController::OnClick() {
    ++clicks_;
    if (clickLabel_) clickLabel_->SetText("点了 " + std::to_string(clicks_) + " 次");
    AudioSource::PlayClipOneShot(gameObject(), clickClip);
    if (sparks_) sparks_->Emit(30);
    Log::Info("demo: click " + std::to_string(clicks_));
}

void DemoController::Update() {
    LineRenderer* l = line_.Get();
    // Both arrays share one index below, so the wave stops if the vertex count has changed since
    // Start.
    if (!l || lineRest_.size() != l->vertices.size()) return;
    // A gentle wave through the points and a texture that flows along them.
    float t = static_cast<float>(Time::time());
    for (size_t i = 0; i < lineRest_.size(); ++i) {
        Vec3 p = lineRest_[i];
        // Offsetting from the rest position keeps the wave from accumulating; each point runs one
        // radian ahead of the previous one.
        l->vertices[i].position = {p.x, p.y + 0.25f * std::sin(t * 2.f + static_cast<float>(i)), p.z};
    }
    l->textureOffset -= Time::deltaTime() * 1.5f;
    l->Apply();
}

void DemoController::Fields(FieldIO& io) {
    io("mover", mover)("status", status)("clickLabel", clickLabel)("button", button)("sparks", sparks);
    io("line", line)("hero", hero)("clickClip", clickClip)("moveRange", moveRange)("tickSeconds", tickSeconds);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, DemoController)
