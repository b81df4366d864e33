#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

struct RoutineTask {
    Routine::Handle root;
    coro::coroutine_handle<> leaf;
    Ref<Component> owner;
    WaitState wait;
    double cursor = 0;  // the routine's own time: exact deadlines, not frame times
    bool done = false;
};

// Owns every running routine and resumes them at the right moment.
class Scheduler {
public:
    static Scheduler& Instance();
    RoutineHandle Start(Component* owner, Routine routine);
    // Called once per frame after Update.
    void Tick(double frameTime, long long frame);
    // Called after each fixed step.
    void TickFixed(double frameTime, long long frame);
    void StopOwnedBy(const Component* owner);
    void StopAll();
    size_t Count() const { return tasks_.size(); }

    // The time a routine or tween created now should start from.
    static double Now();
    static void PushCursor(double t);
    static void PopCursor();

private:
    void Resume(const std::shared_ptr<RoutineTask>& t);
    void Finish(const std::shared_ptr<RoutineTask>& t);
    bool OwnerGone(const RoutineTask& t) const;
    bool Frozen(const RoutineTask& t) const;
    double lastTick_ = 0;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

}  // namespace eng
