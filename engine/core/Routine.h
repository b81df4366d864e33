#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Coroutine.h"

namespace eng {

class Component;
struct RoutineTask;

// A timed routine written as a C++20 coroutine. Start it with
// Component::StartRoutine; inside, co_await Wait(s), NextFrame(),
// NextFixedStep(), Until(pred) or another Routine.
class Routine {
public:
    struct promise_type {
        coro::coroutine_handle<> continuation;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
                if (h.promise().continuation) return h.promise().continuation;
                return coro::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }
    bool Valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it to its end, then continues the awaiter.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    coro::coroutine_handle<> await_suspend(coro::coroutine_handle<> awaiting) noexcept {
        h_.promise().continuation = awaiting;
        return h_;
    }
    void await_resume() {
        if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
    }

private:
    Handle h_;
};

// Handle to a started routine; lets the owner stop it or ask whether it runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> t) : task_(std::move(t)) {}
    bool Running() const;
    void Stop();

private:
    std::weak_ptr<RoutineTask> task_;
};

enum class WaitKind { None, Seconds, NextFrame, FixedStep, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double deadline = 0;
    long long frame = 0;
    std::function<bool()> predicate;
};

// What a routine waits on. Trivially destructible on purpose: g++ 12 may
// destroy temporaries of a co_await expression twice, so anything owning
// memory is held by pointer and handed to the task on suspend.
struct WaitAwaiter {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    long long frame = 0;
    std::function<bool()>* predicate = nullptr;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

namespace detail {
// The task whose coroutine is running now (set by the scheduler).
RoutineTask* CurrentTask();
void Suspend(coro::coroutine_handle<> leaf, WaitState wait);
WaitAwaiter MakeUntil(std::function<bool()>* predicate);
}  // namespace detail

// Resumes once `seconds` have passed on the routine's own clock; the routine
// carries exact deadlines forward, so consecutive waits never drift.
WaitAwaiter Wait(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter NextFixedStep();
// Resumes on the first frame the predicate holds (checked once per frame).
template <class F>
WaitAwaiter Until(F&& predicate) {
    return detail::MakeUntil(new std::function<bool()>(std::forward<F>(predicate)));
}

}  // namespace eng
