#include "engine/platform/FileSystem.h"

#include <cerrno>
#include <cstring>

namespace eng {
namespace {

std::shared_ptr<FileSystem>& Slot() {
    static std::shared_ptr<FileSystem> fs;
    return fs;
}

std::function<void(const std::string&)>& LateFailureHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

}  // namespace

bool FsResult::Missing() const { return error == ENOENT || error == ENOTDIR; }

std::string FsResult::Message() const { return error == 0 ? "ok" : std::strerror(error); }

FileSystem& FileSystem::Current() {
    auto& fs = Slot();
    if (!fs) fs = Real();
    return *fs;
}

void FileSystem::Use(std::shared_ptr<FileSystem> fs) { Slot() = std::move(fs); }

FsResult WriteFresh(FileSystem& fs, const std::filesystem::path& path, const std::string& content, bool privateToUser) {
    FsResult r = fs.Write(path, content, privateToUser);
    if (r.error != EEXIST) return r;
    // A leftover of a crash, or a link someone planted: gone, never followed.
    if (FsResult gone = fs.Remove(path); !gone.Ok() && !gone.Missing()) return gone;
    return fs.Write(path, content, privateToUser);
}

void FileSystem::SetLateFailureHandler(std::function<void(const std::string&)> handler) {
    LateFailureHandler() = std::move(handler);
}

void FileSystem::ReportLateFailure(const std::string& what) {
    if (LateFailureHandler()) LateFailureHandler()(what);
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
    tmp += ".tmp";
    if (auto r = WriteFresh(fs, tmp, content, privateToUser); !r.Ok()) {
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
