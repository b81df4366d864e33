#pragma once
#include <cstddef>
#include <functional>

// Replies of the platform services wait here until the frame loop pumps
// them, so every callback runs on the main thread between frames and never
// inside the call that asked.
class ServiceQueue {
public:
    static void Post(std::function<void()> callback);
    // Runs what was posted before this call; callbacks posted meanwhile wait
    // for the next pump.
    static void Pump();
    static size_t Pending();
    static void Clear();
};
