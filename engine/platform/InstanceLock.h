#pragma once
#include <filesystem>
#include <string>

namespace eng {

// One running copy per save folder: an exclusive flock on "liuyan.lock" in
// the data folder, held for the life of the object. The kernel drops the lock
// when a process ends in any way, so a copy that crashed never blocks the next.
class InstanceLock {
public:
    enum class Result { Taken, HeldElsewhere, Failed };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Result Acquire(const std::filesystem::path& folder);
    // Takes `folder`'s lock first and only then lets go of the one held, so
    // the process is never without a guard; on HeldElsewhere or Failed the
    // old lock is still held. Moving to the folder already held keeps it.
    Result MoveTo(const std::filesystem::path& folder);
    void Release();
    bool Held() const { return fd_ >= 0; }
    // What went wrong on Failed.
    const std::string& Error() const { return error_; }
    static std::filesystem::path FileIn(const std::filesystem::path& folder) { return folder / "liuyan.lock"; }
    // The lock on the data folder the process plays in: the start takes it,
    // a script's `data DIR` moves it.
    static InstanceLock& Process();

private:
    // The descriptor holding `folder`'s lock (`held` itself when that is the
    // same file), or -1 with `result` and error_ saying why not.
    int Take(const std::filesystem::path& folder, int held, Result& result);
    int fd_ = -1;
    std::string error_;
};

}  // namespace eng
