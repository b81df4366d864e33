/*
 * Runs coroutine routines as tasks, resuming each when what it waits for has come. A started task
 * runs until its first wait, which is stored with the innermost coroutine on the task at the top
 * of the running stack. The frame tick checks time, frame and predicate waits; the fixed tick
 * resumes those waiting for a fixed step. Each task has its own clock, pushed while it runs so
 * that waits and routines begun inside it start from exact times. Finished or stopped tasks are
 * marked done, and the frame tick drops them after its pass.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Freeze.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {
// Slack for rounding, so a deadline a hair past the frame time still counts as reached.
constexpr double kEps = 1e-6;
// Tasks being resumed, innermost last; there are several when a running routine starts another.
std::vector<RoutineTask*>& Stack() {
    static std::vector<RoutineTask*> s;
    return s;
}
std::vector<double>& Cursors() {
    static std::vector<double> c;
    return c;
}
}  // namespace

namespace detail {
RoutineTask* CurrentTask() { return Stack().empty() ? nullptr : Stack().back(); }
void Suspend(coro::coroutine_handle<> leaf, WaitState wait) {
    RoutineTask* t = CurrentTask();
    if (!t) return;
    t->leaf = leaf;
    // Seconds arrive relative and become absolute on the task's clock: at cursor 1.0, Wait(0.5)
    // gives 1.5, even if the frame time is already 1.02.
    if (wait.kind == WaitKind::Seconds) wait.deadline += t->cursor;
    t->wait = std::move(wait);
}
}  // namespace detail

void WaitAwaiter::await_suspend(coro::coroutine_handle<> h) {
    WaitState w;
    w.kind = kind;
    w.deadline = seconds;
    w.frame = frame;
    // The awaiter owns the function Until allocated; its content moves to the task and the
    // allocation ends here.
    if (predicate) {
        w.predicate = std::move(*predicate);
        delete predicate;
        predicate = nullptr;
    }
    detail::Suspend(h, std::move(w));
}

WaitAwaiter Wait(float seconds) {
    WaitAwaiter a;
    a.kind = WaitKind::Seconds;
    a.seconds = std::max(0.f, seconds);  // relative; made absolute on suspend
    return a;
}
WaitAwaiter NextFrame() {
    WaitAwaiter a;
    a.kind = WaitKind::NextFrame;
    // Tick wants a later frame than this one, so a tick in the same frame does not resume the
    // routine.
    a.frame = Time::frameCount();
    return a;
}
WaitAwaiter NextFixedStep() {
    WaitAwaiter a;
    a.kind = WaitKind::FixedStep;
    return a;
}
namespace detail {
WaitAwaiter MakeUntil(std::function<bool()>* predicate) {
    WaitAwaiter a;
    a.kind = WaitKind::Until;
    a.predicate = predicate;
    return a;
}
}  // namespace detail

bool RoutineHandle::Running() const {
    auto t = task_.lock();
    return t && !t->done;
}
void RoutineHandle::Stop() {
    if (auto t = task_.lock()) {
        if (!t->done && t->root) {
            // A task on the stack is still executing and its frame can't be destroyed under it;
            // Resume does that once control returns.
            t->done = true;
            // Destroying a suspended frame also destroys the routines it awaits.
            if (std::find(Stack().begin(), Stack().end(), t.get()) == Stack().end()) {
                t->root.destroy();
                t->root = {};
            }
        }
    }
}

Scheduler& Scheduler::Instance() {
    static Scheduler s;
    return s;
}

double Scheduler::Now() { return Cursors().empty() ? Time::time() : Cursors().back(); }
void Scheduler::PushCursor(double t) { Cursors().push_back(t); }
void Scheduler::PopCursor() {
    if (!Cursors().empty()) Cursors().pop_back();
}

RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return {};
    auto t = std::make_shared<RoutineTask>();
    t->root = h;
    t->leaf = h;
    t->owner = Ref<Component>(owner);
    // Inside another routine this is that routine's cursor, so the new one inherits its exact
    // time.
    t->cursor = Now();
    tasks_.push_back(t);
    // Runs at once up to its first wait, like a direct call.
    Resume(t);
    return RoutineHandle(t);
}

void Scheduler::Resume(const std::shared_ptr<RoutineTask>& t) {
    if (t->done || !t->root) return;
    t->wait = {};
    Stack().push_back(t.get());
    PushCursor(t->cursor);
    // Resumes the innermost awaited coroutine, not the root; as it ends, its final suspend passes
    // control to its awaiter.
    t->leaf.resume();
    PopCursor();
    Stack().pop_back();
    if (t->done) {
        // Stopped from inside its own run.
        if (t->root) {
            t->root.destroy();
            t->root = {};
        }
        return;
    }
    if (t->root.done()) Finish(t);
}

void Scheduler::Finish(const std::shared_ptr<RoutineTask>& t) {
    // An exception that escaped the root is logged and ends this routine alone.
    if (t->root && t->root.promise().error) {
        try {
            std::rethrow_exception(t->root.promise().error);
        } catch (const std::exception& e) {
            Log::Error(std::string("routine failed: ") + e.what());
        } catch (...) {
            Log::Error("routine failed");
        }
    }
    t->done = true;
    // A finished coroutine stays suspended at its final point, so its frame has to be destroyed
    // explicitly.
    if (t->root) t->root.destroy();
    t->root = {};
}

bool Scheduler::Frozen(const RoutineTask& t) const {
    Component* c = t.owner.Get();
    return c && Freeze::Frozen(c->gameObject());
}

bool Scheduler::OwnerGone(const RoutineTask& t) const {
    Component* c = t.owner.Get();
    // An inactive object counts as gone, so deactivating it ends its routines for good instead of
    // pausing them.
    return !c || !c->gameObject() || !c->gameObject()->activeInHierarchy();
}

void Scheduler::Tick(double frameTime, long long frame) {
    const double previous = std::min(lastTick_, frameTime);
    lastTick_ = frameTime;
    // Tasks started during this pass are looked at too, in order.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        // Held before the game's code runs (a condition, the routine itself),
        // which may start routines and move the list; not copied for every
        // waiting task each frame, which costs two atomic counts apiece.
        RoutineTask* t = tasks_[i].get();
        std::shared_ptr<RoutineTask> held;
        // One frame may complete several waits: from 1.00, repeated Wait(0.02) resumes at 1.02 and
        // 1.04 in a tick at 1.05, then waits for 1.06. The limit keeps a loop of zero waits from
        // hanging the frame.
        for (int guard = 0; guard < 10000 && !t->done; ++guard) {
            if (OwnerGone(*t)) {
                if (!held) held = tasks_[i];
                t->done = true;
                if (t->root) t->root.destroy();
                t->root = {};
                break;
            }
            // With ticks at 2.00 and 2.02, a deadline of 2.50 becomes 2.52; a wait begun at 2.01
            // shifts by only 0.01.
            if (Frozen(*t)) {
                // Its clock stands still: a timed wait ends that much later.
                if (t->wait.kind == WaitKind::Seconds)
                    t->wait.deadline += std::max(0.0, frameTime - std::max(t->cursor, previous));
                t->cursor = frameTime;
                break;
            }
            auto& w = t->wait;
            bool ready = false;
            switch (w.kind) {
                case WaitKind::Seconds:
                    if (w.deadline <= frameTime + kEps) {
                        ready = true;
                        t->cursor = w.deadline;  // hand the leftover on
                    }
                    break;
                case WaitKind::NextFrame:
                    if (frame > w.frame) {
                        ready = true;
                        t->cursor = frameTime;
                    }
                    break;
                case WaitKind::Until:
                    if (!held) held = tasks_[i];
                    if (!w.predicate || w.predicate()) {
                        ready = true;
                        t->cursor = frameTime;
                    }
                    break;
                // Fixed-step waits are left to TickFixed.
                default:
                    break;
            }
            if (!ready) break;
            if (!held) held = tasks_[i];
            Resume(held);
        }
    }
    // Erased only after the pass, so indices stay valid while routines run.
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](auto& t) { return t->done; }), tasks_.end());
}

void Scheduler::TickFixed(double frameTime, long long) {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        const RoutineTask* t = tasks_[i].get();
        if (t->done || t->wait.kind != WaitKind::FixedStep) continue;
        if (OwnerGone(*t) || Frozen(*t)) continue;
        // Keeps the task alive if the routine changes the list.
        auto held = tasks_[i];
        held->cursor = frameTime;
        Resume(held);
    }
}

void Scheduler::StopOwnedBy(const Component* owner) {
    for (auto& t : tasks_) {
        if (t->done) continue;
        Component* c = t->owner.Get();
        // Tasks whose owner no longer exists are stopped along with this owner's.
        if (c == owner || !c) {
            t->done = true;
            if (std::find(Stack().begin(), Stack().end(), t.get()) == Stack().end() && t->root) {
                t->root.destroy();
                t->root = {};
            }
        }
    }
}

void Scheduler::StopAll() {
    for (auto& t : tasks_) {
        t->done = true;
        if (std::find(Stack().begin(), Stack().end(), t.get()) == Stack().end() && t->root) {
            t->root.destroy();
            t->root = {};
        }
    }
    // A task still running outlives this through the pointer its resumer holds.
    tasks_.clear();
}

}  // namespace eng
