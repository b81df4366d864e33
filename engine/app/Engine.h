#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/Backend.h"

namespace eng {

// The frame loop. Each frame: input and keys, fixed steps of 0.02 s, Update,
// routines, tweens, deferred destroys and scene activation, render.
class Engine {
public:
    static Engine& Instance();
    void SetBackend(std::unique_ptr<Backend> backend);
    Backend* GetBackend() const { return backend_.get(); }

    // One frame of `dt` seconds; returns false once the game should quit.
    bool Frame(double dt);
    // One frame using the backend's clock.
    bool Frame();
    // Runs frames until the backend quits or Quit() is called.
    void Run();
    void Quit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    // Runs headless frames of `dt` until `seconds` have passed.
    void Advance(double seconds, double dt = 1.0 / 60.0);

    // Called once per frame right after input (platform service callbacks).
    int AddFrameHook(std::function<void()> hook);
    void RemoveFrameHook(int id);

    // Back to time 0 with an empty world (tests and tools).
    void Reset();
    // Skip drawing (benchmarks of the update path, fast tests).
    void SetRenderEnabled(bool on) { render_ = on; }

private:
    // F11 and Alt+Enter switch fullscreen; Escape and the back key go back one level.
    void HandleKeys();
    std::unique_ptr<Backend> backend_;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
    bool render_ = true;
    std::vector<std::pair<int, std::function<void()>>> hooks_;
    int nextHook_ = 1;
};

}  // namespace eng
