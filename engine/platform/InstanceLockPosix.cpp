#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/FileSystem.h"

namespace eng {

InstanceLock::~InstanceLock() { Release(); }

InstanceLock& InstanceLock::Process() {
    static InstanceLock lock;
    return lock;
}

int InstanceLock::Take(const std::filesystem::path& folder, int held, Result& result) {
    error_.clear();
    result = Result::Failed;
    FileSystem::Current().CreateFolder(folder);
    const auto file = FileIn(folder);
    // Never through a link: the process id would be written into its target.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = "cannot open " + file.string() + ": " +
                 (errno == ELOOP ? std::string("it is a link, not followed") : std::strerror(errno));
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error_ = "cannot use " + file.string() + ": not a plain file";
        return -1;
    }
    // A second lock on the file this process holds would shut itself out.
    struct stat heldSt {};
    if (held >= 0 && ::fstat(held, &heldSt) == 0 && heldSt.st_dev == st.st_dev && heldSt.st_ino == st.st_ino) {
        ::close(fd);
        result = Result::Taken;
        return held;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int saved = errno;
        ::close(fd);
        if (saved == EWOULDBLOCK) {
            result = Result::HeldElsewhere;
            return -1;
        }
        error_ = "cannot lock " + file.string() + ": " + std::strerror(saved);
        return -1;
    }
    // The holder's process id, for whoever looks at the file.
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.data(), pid.size()) < 0) {
        // Only a note for people; the lock itself is what counts.
    }
    result = Result::Taken;
    return fd;
}

InstanceLock::Result InstanceLock::Acquire(const std::filesystem::path& folder) {
    Release();
    Result result;
    fd_ = Take(folder, -1, result);
    return result;
}

InstanceLock::Result InstanceLock::MoveTo(const std::filesystem::path& folder) {
    Result result;
    int fd = Take(folder, fd_, result);
    if (fd >= 0 && fd != fd_) {
        Release();
        fd_ = fd;
    }
    return result;
}

void InstanceLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace eng
