/*
 * Owns the one Engine and its loop. The clocked Frame and Advance both end in Frame(dt), which
 * moves Time once and hands the same time to routines and tweens. The backend is optional, and a
 * quit request lets the current frame finish before Run stops.
 */
#include "engine/app/Engine.h"

#include <cmath>

#include <algorithm>

#include "engine/app/PlayerSettings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Freeze.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BackStack.h"

namespace eng {

Engine& Engine::Instance() {
    static Engine e;
    return e;
}

void Engine::SetBackend(std::unique_ptr<Backend> backend) {
    // Stored first, because ApplyToBackend finds the backend through the instance.
    backend_ = std::move(backend);
    PlayerSettings::ApplyToBackend();
}

bool Engine::Frame(double dt) {
    if (dt < 0) dt = 0;
    Time::deltaTime_ = static_cast<float>(dt);
    Time::time_ += dt;
    Time::frameCount_ += 1;

    if (backend_ && !backend_->PumpEvents()) quit_ = true;
    Input::BeginFrame();
    Audio::Update();
    for (size_t i = 0; i < hooks_.size(); ++i) hooks_[i].second();
    HandleKeys();

    auto& world = World::Instance();
    auto& sched = Scheduler::Instance();
    fixedAccumulator_ += dt;
    // What is left over carries into the next frame. At 1/60 s six frames make five steps: the
    // first runs none, and the sixth lands on 0.02 exactly, where the small tolerance absorbs
    // rounding.
    while (fixedAccumulator_ >= Time::fixedDeltaTime - 1e-9) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        world.FixedUpdate();
        sched.TickFixed(Time::time_, Time::frameCount_);
    }
    world.Update();
    sched.Tick(Time::time_, Time::frameCount_);
    Tween::Tick(Time::time_);
    world.EndOfFrame();
    if (render_ && backend_) backend_->Present();
    return !quit_;
}

void Engine::HandleKeys() {
    if (Input::GetKeyDown(Key::F11) || Input::GetKeyDownWithAlt(Key::Return)) PlayerSettings::ToggleFullscreen();
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back)) BackStack::Back();
}

bool Engine::Frame() {
    // A long stall (a debugger, a dragged window) must not run hundreds of steps.
    return Frame(std::min(backend_ ? backend_->FrameDelta() : 1.0 / 60.0, 0.25));
}

void Engine::Run() {
    while (!quit_ && Frame()) {}
}

void Engine::Advance(double seconds, double dt) {
    // Count frames rather than summing floats, so the end time is exact.
    long long frames = std::llround(seconds / dt);
    // A quit request does not cut this short.
    for (long long i = 0; i < frames; ++i) Frame(dt);
}

int Engine::AddFrameHook(std::function<void()> hook) {
    hooks_.emplace_back(nextHook_, std::move(hook));
    return nextHook_++;
}
void Engine::RemoveFrameHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](auto& h) { return h.first == id; }), hooks_.end());
}

// The backend, the frame hooks and the render switch are kept.
void Engine::Reset() {
    World::Reset();
    Input::Reset();
    Tween::CancelAll();
    Scheduler::Instance().StopAll();
    Audio::Reset();
    BackStack::Reset();
    Freeze::End();
    Time::time_ = 0;
    Time::deltaTime_ = 0;
    Time::frameCount_ = 0;
    fixedAccumulator_ = 0;
    quit_ = false;
}

}  // namespace eng
