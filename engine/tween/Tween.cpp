/*
 * Runs timed changes of objects and values from one shared list. Each factory call adds a state
 * through Make and returns a handle to that same state, so delay, easing and callbacks can be set
 * afterwards. Tick walks the list with the current time: once the delay is over, Begin records the
 * starting values, and Apply then writes the eased value each frame. Cancelling or finishing only
 * marks a state done; Tick removes it at the end of its pass.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Freeze.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

namespace eng {

// Decides which fields of TweenState are in use and how Begin and Apply treat them.
enum class TweenKind { Move, MoveLocal, Spline, Scale, Rotate, Fade, FadeColor, ValueF, ValueV };

struct TweenState {
    int id = 0;
    TweenKind kind = TweenKind::Move;
    Ref<GameObject> target;
    double start = 0;
    float delay = 0, duration = 0;
    EaseType ease = EaseType::OutQuad;
    bool pingPong = false, begun = false, done = false;
    // Which axes a move changes (MoveX / MoveY keep the others as they are).
    bool axis[3] = {true, true, true};
    // For moves and scales, from is filled in by Begin; a Vec3 value tween gets both ends from its
    // caller.
    Vec3 from, to;
    float fromF = 0, toF = 0;
    Color toColor;
    std::vector<Vec3> points;
    // Each colour target under the object with the colour it had when the fade began.
    std::vector<std::pair<Ref<Component>, Color>> colorFrom;
    std::function<void(float)> onUpdate;
    std::function<void(Vec3)> onUpdateVec3;
    std::function<void()> onComplete;
};

namespace {
std::vector<std::shared_ptr<TweenState>>& List() {
    static std::vector<std::shared_ptr<TweenState>> l;
    return l;
}
int& NextId() {
    // Starts at 1, so Id() can return 0 for an empty handle.
    static int id = 1;
    return id;
}

// A null target gives a handle that is already done and never enters the list. Factories therefore
// check the object before they touch List().back(), which is the state just made only when there
// was one.
TweenHandle Make(GameObject* target, TweenKind kind, float time) {
    auto s = std::make_shared<TweenState>();
    s->id = NextId()++;
    s->kind = kind;
    s->target = Ref<GameObject>(target);
    s->start = Scheduler::Now();
    s->duration = std::max(0.f, time);
    if (target)
        List().push_back(s);
    else
        s->done = true;
    return TweenHandle(s);
}

// The curve passes through every point and gives each segment an equal share of t, whatever its
// length. With four points, t = 0.5 gives f = 1.5, so segment 1 at u = 0.5.
Vec3 CatmullRom(const std::vector<Vec3>& p, float t) {
    if (p.empty()) return {};
    if (p.size() == 1) return p[0];
    size_t segs = p.size() - 1;
    float f = std::clamp(t, 0.f, 1.f) * static_cast<float>(segs);
    // At t = 1, f equals the segment count; the cap picks the last segment with u = 1, which is
    // the last point.
    size_t i = std::min(static_cast<size_t>(f), segs - 1);
    float u = f - static_cast<float>(i);
    // The end points stand in for the neighbours they lack.
    Vec3 p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1], p3 = p[std::min(i + 2, p.size() - 1)];
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.f + (p2 - p0) * u + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * u2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * u3) *
           0.5f;
}

void CollectColorTargets(GameObject* g, std::vector<std::pair<Ref<Component>, Color>>& out) {
    for (auto& c : g->Components())
        if (auto* ct = dynamic_cast<ColorTarget*>(c.get())) out.emplace_back(Ref<Component>(c.get()), ct->GetColor());
    for (auto& ch : g->Children()) CollectColorTargets(ch.get(), out);
}

Vec3 Mix(const TweenState& s, Vec3 cur, Vec3 v) {
    return {s.axis[0] ? v.x : cur.x, s.axis[1] ? v.y : cur.y, s.axis[2] ? v.z : cur.z};
}

// Called by Tick after the delay, so a tween starts from where the object is then, not where it
// was on creation. The target must be alive. Splines and value tweens already have their data and
// need nothing here.
void Begin(TweenState& s) {
    s.begun = true;
    GameObject* g = s.target.Get();
    Transform& t = g->transform();
    switch (s.kind) {
        case TweenKind::Move:
            s.from = t.position();
            // Axes the move leaves alone get the same value at both ends.
            s.to = Mix(s, s.from, s.to);
            break;
        case TweenKind::MoveLocal:
            s.from = t.localPosition();
            s.to = Mix(s, s.from, s.to);
            break;
        case TweenKind::Scale:
            s.from = t.localScale();
            break;
        case TweenKind::Rotate:
            s.fromF = t.localRotation();
            break;
        case TweenKind::Fade:
        case TweenKind::FadeColor:
            CollectColorTargets(g, s.colorFrom);
            break;
        default:
            break;
    }
}

// Here e is eased progress, not time, and the target must be alive.
void Apply(TweenState& s, float e) {
    GameObject* g = s.target.Get();
    Transform& t = g->transform();
    switch (s.kind) {
        case TweenKind::Move:
            t.SetPosition(Vec3::Lerp(s.from, s.to, e));
            break;
        case TweenKind::MoveLocal:
            t.SetLocalPosition(Vec3::Lerp(s.from, s.to, e));
            break;
        case TweenKind::Spline:
            t.SetPosition(CatmullRom(s.points, e));
            break;
        case TweenKind::Scale:
            t.SetLocalScale(Vec3::Lerp(s.from, s.to, e));
            break;
        case TweenKind::Rotate:
            // Plain interpolation with no wrap-around: from 350 to 10, halfway is 180.
            t.SetLocalRotation(s.fromF + (s.toF - s.fromF) * e);
            break;
        case TweenKind::Fade:
            for (auto& [ref, c0] : s.colorFrom)
                if (auto* ct = dynamic_cast<ColorTarget*>(ref.Get())) {
                    // Starts from the present colour and replaces alpha alone, so colour changes
                    // made by others during the fade survive. From alpha 0.8 to 0, e = 0.25 gives
                    // 0.6.
                    Color c = ct->GetColor();
                    c.a = c0.a + (s.toF - c0.a) * e;
                    ct->SetColor(c);
                }
            break;
        case TweenKind::FadeColor:
            for (auto& [ref, c0] : s.colorFrom)
                if (auto* ct = dynamic_cast<ColorTarget*>(ref.Get())) ct->SetColor(Color::Lerp(c0, s.toColor, e));
            break;
        case TweenKind::ValueF:
            if (s.onUpdate) s.onUpdate(s.fromF + (s.toF - s.fromF) * e);
            // Returns rather than breaks, because onUpdate has already had the value and must not
            // be called again with e below.
            return;
        case TweenKind::ValueV:
            if (s.onUpdateVec3) s.onUpdateVec3(Vec3::Lerp(s.from, s.to, e));
            return;
    }
    if (s.onUpdate) s.onUpdate(e);
}
}  // namespace

// Like the other setters, it does nothing on an empty handle. Delay and ease are read again on
// each Tick, so changing them also affects a tween under way.
TweenHandle& TweenHandle::SetDelay(float d) {
    if (s_) s_->delay = std::max(0.f, d);
    return *this;
}
TweenHandle& TweenHandle::SetEase(EaseType e) {
    if (s_) s_->ease = e;
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> f) {
    if (s_) s_->onUpdate = std::move(f);
    return *this;
}
TweenHandle& TweenHandle::OnUpdateVec3(std::function<void(Vec3)> f) {
    if (s_) s_->onUpdateVec3 = std::move(f);
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> f) {
    if (s_) s_->onComplete = std::move(f);
    return *this;
}
TweenHandle& TweenHandle::SetLoopPingPong() {
    if (s_) s_->pingPong = true;
    return *this;
}
// The object stays as the last Tick left it, and onComplete is not called.
void TweenHandle::Cancel() {
    if (s_) s_->done = true;
}
bool TweenHandle::Running() const { return s_ && !s_->done; }
int TweenHandle::Id() const { return s_ ? s_->id : 0; }

TweenHandle Tween::Move(GameObject* g, Vec3 to, float time) {
    auto h = Make(g, TweenKind::Move, time);
    if (g) List().back()->to = to;
    return h;
}
TweenHandle Tween::MoveLocal(GameObject* g, Vec3 to, float time) {
    auto h = Make(g, TweenKind::MoveLocal, time);
    if (g) List().back()->to = to;
    return h;
}
namespace {
// A move along one axis (0 x, 1 y); the others keep what they are.
TweenHandle MoveAxis(GameObject* g, TweenKind kind, int axis, float to, float time) {
    auto h = Make(g, kind, time);
    if (g) {
        auto& s = *List().back();
        // The zeros are placeholders; Begin replaces them with the object's own coordinates
        // through the axis mask.
        s.to = {axis == 0 ? to : 0, axis == 1 ? to : 0, 0};
        for (int i = 0; i < 3; ++i) s.axis[i] = i == axis;
    }
    return h;
}
}  // namespace

TweenHandle Tween::MoveX(GameObject* g, float to, float time) { return MoveAxis(g, TweenKind::Move, 0, to, time); }
TweenHandle Tween::MoveY(GameObject* g, float to, float time) { return MoveAxis(g, TweenKind::Move, 1, to, time); }
TweenHandle Tween::MoveLocalY(GameObject* g, float to, float time) {
    return MoveAxis(g, TweenKind::MoveLocal, 1, to, time);
}
TweenHandle Tween::MoveSpline(GameObject* g, std::vector<Vec3> points, float time) {
    auto h = Make(g, TweenKind::Spline, time);
    if (g) List().back()->points = std::move(points);
    return h;
}
TweenHandle Tween::Scale(GameObject* g, Vec3 to, float time) {
    auto h = Make(g, TweenKind::Scale, time);
    if (g) List().back()->to = to;
    return h;
}
TweenHandle Tween::Rotate(GameObject* g, float to, float time) {
    auto h = Make(g, TweenKind::Rotate, time);
    if (g) List().back()->toF = to;
    return h;
}
TweenHandle Tween::Fade(GameObject* g, float toAlpha, float time) {
    auto h = Make(g, TweenKind::Fade, time);
    if (g) List().back()->toF = toAlpha;
    return h;
}
TweenHandle Tween::FadeColor(GameObject* g, Color to, float time) {
    auto h = Make(g, TweenKind::FadeColor, time);
    if (g) List().back()->toColor = to;
    return h;
}
TweenHandle Tween::Value(GameObject* g, float from, float to, float time) {
    auto h = Make(g, TweenKind::ValueF, time);
    if (g) {
        List().back()->fromF = from;
        List().back()->toF = to;
    }
    return h;
}
TweenHandle Tween::Value(GameObject* g, Vec3 from, Vec3 to, float time) {
    auto h = Make(g, TweenKind::ValueV, time);
    if (g) {
        List().back()->from = from;
        List().back()->to = to;
    }
    return h;
}

// Only marks, so a callback may call this while Tick is walking the list.
void Tween::Cancel(GameObject* g) {
    for (auto& s : List())
        if (s->target.Get() == g) s->done = true;
}
bool Tween::IsTweening(GameObject* g) {
    // Done tweens can still be in the list until Tick ends, hence the check.
    for (auto& s : List())
        if (!s->done && s->target.Get() == g) return true;
    return false;
}
size_t Tween::Count() {
    size_t n = 0;
    for (auto& s : List()) n += !s->done;
    return n;
}
void Tween::CancelAll() { List().clear(); }

void Tween::Tick(double now) {
    constexpr double eps = 1e-6;
    auto& list = List();
    static double last = 0;
    // If the clock went back, the smaller time is used, so a frozen tween is not pushed by a span
    // that never passed.
    const double previous = std::min(last, now);
    last = now;
    // Tweens created by callbacks during this pass are advanced in it too.
    for (size_t i = 0; i < list.size(); ++i) {
        // Held only while the game's own code may run (a value's setter, a
        // fade's targets, the completion): it may add tweens, and the list
        // moves. Copying every tween's pointer each frame costs two atomic
        // counts apiece.
        TweenState* s = list[i].get();
        std::shared_ptr<TweenState> held;
        if (s->done) continue;
        // The object is gone, so the tween ends without its completion callback.
        if (!s->target) {
            s->done = true;
            continue;
        }
        if (Freeze::Frozen(s->target.Get())) {
            // Its clock stands still: push the start on by the time that passed.
            s->start += std::max(0.0, now - std::max(s->start, previous));
            continue;
        }
        double local = now - s->start - s->delay;
        // Still in its delay; eps forgives rounding at the very moment it ends.
        if (local < -eps) continue;
        if (s->onUpdate || s->onUpdateVec3 || s->kind == TweenKind::Fade || s->kind == TweenKind::FadeColor)
            held = list[i];
        if (!s->begun) Begin(*s);
        // A zero duration counts as finished at once and avoids the division.
        double p = s->duration <= 0 ? 1.0 : std::max(0.0, local) / s->duration;
        if (s->pingPong && s->duration > 0) {
            // Odd cycles run backwards: p = 1.25 gives cycle 1, frac 0.25 and so 0.75. The eps
            // moves a p just short of 1 into cycle 1, where frac is clamped to 0 and turned into
            // exactly 1. This branch never completes; the tween runs until cancelled or its target
            // goes.
            double cycle = std::floor(p + eps);
            double frac = p - cycle;
            if (frac < 0) frac = 0;
            if (static_cast<long long>(cycle) % 2 == 1) frac = 1 - frac;
            Apply(*s, Ease(s->ease, static_cast<float>(frac)));
            continue;
        }
        if (p >= 1 - eps) {
            // Applies 1 itself rather than an eased value, so the tween lands on its end.
            Apply(*s, 1.f);
            // Set before the callback, which then sees this tween as no longer running.
            s->done = true;
            // The target is tested again because Apply may have run game code that removed it.
            if (s->onComplete && s->target) {
                if (!held) held = list[i];
                // The cursor is the tween's own end, not the frame's time: start 2, delay 0.5 and
                // duration 1 give 3.5 even if now is 3.52. It must be popped after the callback.
                Scheduler::PushCursor(s->start + s->delay + s->duration);
                auto cb = std::move(s->onComplete);
                cb();
                Scheduler::PopCursor();
            }
        } else {
            Apply(*s, Ease(s->ease, static_cast<float>(p)));
        }
    }
    // Removal waits until the walk is over, so indices stay valid during it.
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& s) { return s->done; }), list.end());
}

}  // namespace eng
