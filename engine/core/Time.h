#pragma once

namespace eng {

// The frame clock. The engine advances it; the game only reads it.
class Time {
public:
    static double time() { return time_; }
    static float deltaTime() { return deltaTime_; }
    static constexpr float fixedDeltaTime = 0.02f;
    static long long frameCount() { return frameCount_; }

private:
    friend class Engine;
    friend class World;
    static inline double time_ = 0;
    static inline float deltaTime_ = 0;
    static inline long long frameCount_ = 0;
};

}  // namespace eng
