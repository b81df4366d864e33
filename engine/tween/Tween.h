#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace eng {

class GameObject;
struct TweenState;

// Builder handle returned by every Tween call; set options right away.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(EaseType ease);
    // Called each step with the eased value (value tweens) or progress.
    TweenHandle& OnUpdate(std::function<void(float)> f);
    TweenHandle& OnUpdateVec3(std::function<void(Vec3)> f);
    TweenHandle& OnComplete(std::function<void()> f);
    // Back and forth without end.
    TweenHandle& SetLoopPingPong();
    void Cancel();
    bool Running() const;
    int Id() const;

private:
    std::shared_ptr<TweenState> s_;
};

// The tweening service. Every tween belongs to a target object and dies with
// it. Times are measured on the routine clock, so a tween started from a
// finished tween or wait keeps the exact leftover time.
class Tween {
public:
    static TweenHandle Move(GameObject* target, Vec3 to, float time);
    static TweenHandle MoveLocal(GameObject* target, Vec3 to, float time);
    static TweenHandle MoveX(GameObject* target, float to, float time);
    static TweenHandle MoveY(GameObject* target, float to, float time);
    static TweenHandle MoveLocalY(GameObject* target, float to, float time);
    // Catmull-Rom through the points (world), starting from the first.
    static TweenHandle MoveSpline(GameObject* target, std::vector<Vec3> points, float time);
    static TweenHandle Scale(GameObject* target, Vec3 to, float time);
    static TweenHandle Rotate(GameObject* target, float toDegrees, float time);
    // Alpha of every sprite, image and text on the object and its children.
    static TweenHandle Fade(GameObject* target, float toAlpha, float time);
    static TweenHandle FadeColor(GameObject* target, Color to, float time);
    static TweenHandle Value(GameObject* target, float from, float to, float time);
    static TweenHandle Value(GameObject* target, Vec3 from, Vec3 to, float time);

    static void Cancel(GameObject* target);
    static bool IsTweening(GameObject* target);
    static size_t Count();
    static void CancelAll();
    // Advances every tween to frame time `now`.
    static void Tick(double now);
};

}  // namespace eng
