#pragma once
#include <cstddef>
#include <functional>
#include <string>

// Plays numbered jobs over forked worker processes, each with its own
// headless engine and a scratch data folder of its own (saves, settings);
// every job writes its plain, trivially copyable result into a slot of
// memory this process shares with the workers, read back once all are done.
class WorkerPool {
public:
    // Job `index` runs in a worker and fills `slot` (zeroed); it returns the
    // units of work to add to the progress line (battles played, say).
    using Job = std::function<int(int index, void* slot)>;
    // Jobs done, units so far and seconds, about five times a second while
    // stderr is a terminal.
    using ProgressLine = std::function<void(int done, int units, double seconds)>;

    // `total` slots of `slotSize` bytes each.
    WorkerPool(int total, std::size_t slotSize);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // False when the shared memory could not be had (the message is printed).
    bool Ready() const { return mem_ != nullptr; }
    // Every job over `jobs` workers (0: one a core, never more than the
    // jobs); `scratchPrefix` names the workers' folders, `lockData` holds the
    // instance lock on each. Returns the wall seconds it took.
    double Run(int jobs, const char* scratchPrefix, bool lockData, const Job& job, const ProgressLine& progress);

    // The progress line on stderr: a bar, "done/total <what>", the seconds
    // so far and an estimate of those left.
    static void ShowProgress(int done, int total, const std::string& what, double seconds);
    // How many workers Run starts for `jobs` (0: one a core) and `total` jobs.
    static int WorkerCount(int jobs, int total);

    template <class T>
    const T& At(int index) const {
        return *static_cast<const T*>(Slot(index));
    }

private:
    struct Header;
    void* Slot(int index) const;
    Header* header() const;

    int total_;
    std::size_t slotSize_;
    std::size_t bytes_ = 0;
    void* mem_ = nullptr;
};
