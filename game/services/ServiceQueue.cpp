/*
 * Keeps posted callbacks in one shared list and runs them in posting order when pumped.
 */
#include "game/services/ServiceQueue.h"

#include <utility>
#include <vector>

namespace {
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void ServiceQueue::Post(std::function<void()> callback) { Queue().push_back(std::move(callback)); }

void ServiceQueue::Pump() {
    // Moving the batch out first lets a callback call Post without disturbing this loop.
    auto batch = std::move(Queue());
    Queue().clear();
    for (auto& callback : batch)
        if (callback) callback();
}

size_t ServiceQueue::Pending() { return Queue().size(); }

void ServiceQueue::Clear() { Queue().clear(); }
