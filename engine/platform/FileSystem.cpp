/*
 * Carries out file operations with POSIX calls behind a replaceable interface, and builds the
 * crash-proof replacement of a file on top of it. Each operation reports the errno of the call
 * that stopped it. The free functions at the end reach the disk only through the interface, so a
 * file system installed with Use sees each of their steps. WriteFileAtomic depends on the order:
 * write and flush a temporary file, rename it over the target, then flush the folder.
 */
#include "engine/platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {
namespace {

// Call it straight after the failed call, before another can change errno. EIO stands in for 0, so
// a failure never reads as Ok.
FsResult Errno() { return FsResult{errno ? errno : EIO}; }

class PosixFileSystem : public FileSystem {
public:
    FsResult Read(const Path& path, std::string& out) override {
        out.clear();
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) return Errno();
        char buf[16384];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR) continue;
                // Taken before close, which may set errno itself.
                FsResult r = Errno();
                ::close(fd);
                out.clear();
                return r;
            }
            if (n == 0) break;
            out.append(buf, static_cast<size_t>(n));
        }
        ::close(fd);
        return {};
    }

    FsResult Write(const Path& path, const std::string& content, bool privateToUser) override {
        int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, privateToUser ? 0600 : 0644);
        if (fd < 0) return Errno();
        auto failed = [&] {
            FsResult r = Errno();
            ::close(fd);
            return r;
        };
        // The umask can only take bits away from the mode given to open; this sets exactly 0600
        // whatever it is.
        if (privateToUser && ::fchmod(fd, 0600) != 0) return failed();
        size_t done = 0;
        while (done < content.size()) {
            ssize_t n = ::write(fd, content.data() + done, content.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return failed();
            }
            // write may take fewer bytes than offered: if 4096 of 10000 go out, the next round
            // starts at 4096 with 5904 left.
            done += static_cast<size_t>(n);
        }
        // The data and the size that finds it; times need no flush of their own.
        if (::fdatasync(fd) != 0) return failed();
        // close can still report a write error, so its result counts too.
        if (::close(fd) != 0) return Errno();
        return {};
    }

    FsResult Rename(const Path& from, const Path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? FsResult{} : Errno();
    }

    FsResult Link(const Path& from, const Path& to) override {
        return ::link(from.c_str(), to.c_str()) == 0 ? FsResult{} : Errno();
    }

    FsResult Remove(const Path& path) override { return ::unlink(path.c_str()) == 0 ? FsResult{} : Errno(); }

    FsResult SyncFolder(const Path& folder) override {
        // A bare file name has an empty parent path, which means the current folder.
        int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return Errno();
        if (::fsync(fd) != 0) {
            FsResult r = Errno();
            ::close(fd);
            return r;
        }
        ::close(fd);
        return {};
    }

    FsResult CreateFolder(const Path& folder) override {
        if (folder.empty()) return {};
        struct stat st {};
        // stat follows links, so a link to a folder passes as a folder.
        if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? FsResult{} : FsResult{ENOTDIR};
        // Parents come first: for a/b/c the recursion makes a, then a/b. The root is its own
        // parent, and the comparison ends the recursion there.
        if (folder.has_parent_path() && folder.parent_path() != folder) {
            if (FsResult r = CreateFolder(folder.parent_path()); !r.Ok()) return r;
        }
        // Whatever the umask, no other user may plant files in a folder the game made.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return Errno();
        return {};
    }

    FsResult Status(const Path& path) override {
        struct stat st {};
        // lstat looks at the link itself, so a link whose target is gone still counts as existing.
        return ::lstat(path.c_str(), &st) == 0 ? FsResult{} : Errno();
    }

    FsResult List(const Path& folder, std::vector<std::string>& names) override {
        names.clear();
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) return Errno();
        // readdir returns null both at the end and on an error, and only errno tells them apart.
        // It is therefore cleared before each call, here and at the end of the loop body.
        errno = 0;
        while (dirent* e = ::readdir(dir)) {
            std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(std::move(name));
            errno = 0;
        }
        // On an error, names keeps the entries read so far.
        FsResult r{errno};
        ::closedir(dir);
        return r;
    }
};

std::shared_ptr<FileSystem>& Slot() {
    static std::shared_ptr<FileSystem> fs;
    return fs;
}

}  // namespace

// ENOTDIR means that a parent in the path is not a folder, so nothing can exist below it.
bool FsResult::Missing() const { return error == ENOENT || error == ENOTDIR; }

std::string FsResult::Message() const { return error == 0 ? "ok" : std::strerror(error); }

std::shared_ptr<FileSystem> FileSystem::Real() {
    static std::shared_ptr<FileSystem> real = std::make_shared<PosixFileSystem>();
    return real;
}

FileSystem& FileSystem::Current() {
    auto& fs = Slot();
    // The slot is filled on first use, and again after Use(nullptr). The caller gets a plain
    // reference without a share in the ownership, so it should not be kept across a call to Use.
    if (!fs) fs = Real();
    return *fs;
}

void FileSystem::Use(std::shared_ptr<FileSystem> fs) { Slot() = std::move(fs); }

FsResult WriteFresh(FileSystem& fs, const std::filesystem::path& path, const std::string& content, bool privateToUser) {
    FsResult r = fs.Write(path, content, privateToUser);
    // Only a taken name leads to a removal and one second try; success and other errors go
    // straight back.
    if (r.error != EEXIST) return r;
    // A leftover of a crash, or a link someone planted: gone, never followed.
    if (FsResult gone = fs.Remove(path); !gone.Ok() && !gone.Missing()) return gone;
    return fs.Write(path, content, privateToUser);
}

bool WriteFileAtomic(const std::filesystem::path& path, const std::string& content, bool privateToUser,
                     std::string* error) {
    FileSystem& fs = FileSystem::Current();
    const std::filesystem::path folder = path.parent_path();
    auto fail = [&](const std::string& what, FsResult r) {
        if (error) *error = what + ": " + r.Message();
        return false;
    };
    if (!folder.empty()) {
        if (auto r = fs.CreateFolder(folder); !r.Ok()) return fail("cannot create " + folder.string(), r);
    }
    std::filesystem::path tmp = path;
    // Appended to the full name, so saves/a.json becomes saves/a.json.tmp. Being in the same
    // folder keeps the rename within one file system.
    tmp += ".tmp";
    if (auto r = WriteFresh(fs, tmp, content, privateToUser); !r.Ok()) {
        // Other errors may leave a half-written file to clear away. EEXIST means the name was
        // taken again after the removal, so what is there is not ours.
        if (r.error != EEXIST) fs.Remove(tmp);
        return fail("cannot write " + tmp.string(), r);
    }
    if (auto r = fs.Rename(tmp, path); !r.Ok()) {
        fs.Remove(tmp);
        return fail("cannot replace " + path.string(), r);
    }
    // Until the folder is flushed the new name may not survive a power loss.
    if (auto r = fs.SyncFolder(folder); !r.Ok()) return fail("cannot flush the folder of " + path.string(), r);
    return true;
}

}  // namespace eng
