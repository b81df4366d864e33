/*
 * Spreads numbered jobs over forked processes that share one anonymous memory mapping: a header of
 * atomic counters, then one result slot per job. The constructor maps and zeroes it before any
 * fork, so the children inherit the same pages. Run forks the workers, which draw job numbers from
 * a shared counter until none are left, while the parent reaps them and draws the progress line.
 * Results are read from the slots after Run returns and stay valid until the destructor unmaps
 * them.
 */
#include "game/automation/WorkerPool.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/backend/CreateBackend.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

// next is the job number to hand out; done and units only feed the progress line.
struct WorkerPool::Header {
    std::atomic<int> next;
    std::atomic<int> done;
    std::atomic<int> units;
};

namespace {
// The slots start on a boundary any result may need.
constexpr std::size_t kHeaderBytes = (sizeof(std::atomic<int>) * 3 + alignof(std::max_align_t) - 1) /
                                     alignof(std::max_align_t) * alignof(std::max_align_t);
}  // namespace

WorkerPool::WorkerPool(int total, std::size_t slotSize) : total_(std::max(0, total)), slotSize_(slotSize) {
    // A negative total counts as none. The header alone still keeps the length above zero, which
    // mmap requires.
    bytes_ = kHeaderBytes + slotSize_ * static_cast<std::size_t>(total_);
    void* mem = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (mem == MAP_FAILED) {
        std::fprintf(stderr, "liuyan: no shared memory for the workers\n");
        return;
    }
    std::memset(mem, 0, bytes_);
    mem_ = mem;
    // Starts the lifetime of the atomics inside the mapping; next begins at 0, so job 0 is drawn
    // first.
    new (mem_) Header;
}

WorkerPool::~WorkerPool() {
    if (mem_) munmap(mem_, bytes_);
}

WorkerPool::Header* WorkerPool::header() const { return static_cast<Header*>(mem_); }

void* WorkerPool::Slot(int index) const {
    return static_cast<char*>(mem_) + kHeaderBytes + slotSize_ * static_cast<std::size_t>(index);
}

void WorkerPool::ShowProgress(int done, int total, const std::string& what, double seconds) {
    const int width = 40;
    // 3 of 12 done gives 3 * 40 / 12 = 10 marks; with no jobs at all the bar is full.
    int filled = total ? done * width / total : width;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.resize(width, '.');
    // Mean time per finished job times the jobs left: 3 of 12 done after 6 s gives 2 * 9 = 18 s.
    double eta = done ? seconds / done * (total - done) : 0;
    std::fprintf(stderr, "\r[%s] %d/%d %s, %.0f s, about %.0f s left ", bar.c_str(), done, total, what.c_str(), seconds,
                 eta);
    std::fflush(stderr);
}

int WorkerPool::WorkerCount(int jobs, int total) {
    // hardware_concurrency may answer 0 when the count is unknown, hence the floor of one.
    int workers = jobs > 0 ? jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::max(1, std::min(workers, total));
}

double WorkerPool::Run(int jobs, const char* scratchPrefix, bool lockData, const Job& job,
                       const ProgressLine& progress) {
    if (!mem_) return 0;
    const int workers = WorkerCount(jobs, total_);
    Header* shared = header();
    // Text still buffered here would be copied into each child by fork and printed again when the
    // child flushes.
    std::fflush(nullptr);
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> pids;
    for (int w = 0; w < workers; ++w) {
        pid_t pid = fork();
        if (pid < 0) {
            std::fprintf(stderr, "liuyan: cannot start a worker\n");
            // Workers already started can take over all the jobs, since none is assigned to a
            // process in advance.
            break;
        }
        if (pid > 0) {
            pids.push_back(pid);
            continue;
        }
        // The worker: its own engine and a scratch data folder, silent.
        eng::Log::SetEcho(false);
        // Made afresh (mkdtemp): never a folder or link someone put in its place.
        auto dataDir = eng::DataFolder::MakeScratch(scratchPrefix);
        if (dataDir.empty()) {
            std::fprintf(stderr, "liuyan: a worker cannot make a scratch folder for its saves\n");
            _exit(1);
        }
        eng::DataFolder::SetDataOverride(dataDir);
        eng::DataFolder::SetConfigOverride(dataDir / "config");
        eng::Settings::Reset();
        eng::InstanceLock lock;
        if (lockData) lock.Acquire(dataDir);
        auto& engine = eng::Engine::Instance();
        engine.SetBackend(eng::CreateBackend(true, {}, nullptr));
        engine.SetRenderEnabled(false);
        while (true) {
            // The atomic step gives a number to one worker only. The counter runs past total_ as
            // workers leave, so the drawn number is what gets tested.
            int i = shared->next.fetch_add(1);
            if (i >= total_) break;
            shared->units.fetch_add(job(i, Slot(i)));
            shared->done.fetch_add(1);
        }
        engine.Reset();
        engine.SetBackend(nullptr);
        if (lockData) lock.Release();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        // _exit skips the stdio flush, along with the exit handlers and static destructors
        // inherited from the parent, so the flush is done by hand.
        std::fflush(nullptr);
        _exit(0);
    }
    const bool tty = isatty(2);
    size_t running = pids.size();
    auto seconds = [&start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    while (running > 0) {
        for (auto& pid : pids) {
            if (pid <= 0) continue;
            int status = 0;
            // WNOHANG keeps one slow worker from blocking the loop and the progress line. A reaped
            // pid is set to 0 so that it is not waited for again.
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = 0;
                --running;
            }
        }
        // Drawn after the reaping, so the last pass shows the final counts.
        if (tty && progress) progress(shared->done.load(), shared->units.load(), seconds());
        if (running > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    const double total = seconds();
    if (tty) std::fprintf(stderr, "\n");
    return total;
}
