#pragma once
#include <cerrno>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"

// The real file system with operations counted from 1. At operation `at` it
// either fails once with an I/O error (Fault::Error) or stops performing
// anything from there on, as a killed process would (Fault::Crash; a write
// cut off there leaves the first half of its content, unflushed), or from
// there on refuses every write as a full disk does (Fault::Full).
class FaultyFileSystem : public eng::FileSystem {
public:
    enum class Fault { None, Error, Crash, Full };

    FaultyFileSystem(Fault fault = Fault::None, int at = 0) : fault_(fault), at_(at) {}

    // Reads of files with this name fail with `error`, `times` times (-1: always).
    void FailReadsOf(const std::string& fileName, int times = -1, int error = EIO) {
        failReads_[fileName] = {times, error};
    }

    // Listing folders with this name fails with `error`, always.
    void FailListsOf(const std::string& folderName, int error = EIO) { failLists_[folderName] = error; }

    int Count() const { return count_; }
    bool Crashed() const { return crashed_; }
    // The operations performed, for messages: "write main2.mm.tmp", ...
    const std::vector<std::string>& Trace() const { return trace_; }

    eng::FsResult Read(const Path& path, std::string& out) override {
        if (auto r = Step("read", path); !r.Ok()) return r;
        if (auto it = failReads_.find(path.filename().string()); it != failReads_.end() && it->second.first != 0) {
            if (it->second.first > 0) --it->second.first;
            return {it->second.second};
        }
        return real_->Read(path, out);
    }
    eng::FsResult Write(const Path& path, const std::string& content, bool privateToUser) override {
        if (fault_ == Fault::Crash && !crashed_ && count_ + 1 == at_) {
            real_->Write(path, content.substr(0, content.size() / 2), privateToUser);
            Step("write", path);
            return {EIO};
        }
        if (auto r = Step("write", path); !r.Ok()) return r;
        if (fault_ == Fault::Full && count_ >= at_) return {ENOSPC};
        return real_->Write(path, content, privateToUser);
    }
    eng::FsResult Rename(const Path& from, const Path& to) override {
        if (auto r = Step("rename", to); !r.Ok()) return r;
        return real_->Rename(from, to);
    }
    eng::FsResult Link(const Path& from, const Path& to) override {
        if (auto r = Step("link", to); !r.Ok()) return r;
        return real_->Link(from, to);
    }
    eng::FsResult Remove(const Path& path) override {
        if (auto r = Step("remove", path); !r.Ok()) return r;
        return real_->Remove(path);
    }
    eng::FsResult SyncFolder(const Path& folder) override {
        if (auto r = Step("sync", folder); !r.Ok()) return r;
        return real_->SyncFolder(folder);
    }
    eng::FsResult CreateFolder(const Path& folder) override {
        if (auto r = Step("mkdir", folder); !r.Ok()) return r;
        return real_->CreateFolder(folder);
    }
    eng::FsResult Status(const Path& path) override {
        if (auto r = Step("stat", path); !r.Ok()) return r;
        return real_->Status(path);
    }
    eng::FsResult List(const Path& folder, std::vector<std::string>& names) override {
        if (auto r = Step("list", folder); !r.Ok()) return r;
        if (auto it = failLists_.find(folder.filename().string()); it != failLists_.end()) return {it->second};
        return real_->List(folder, names);
    }

private:
    eng::FsResult Step(const char* what, const Path& path) {
        if (crashed_) return {EIO};
        ++count_;
        trace_.push_back(std::string(what) + " " + path.filename().string());
        if (count_ != at_ || fault_ == Fault::None || fault_ == Fault::Full) return {};
        if (fault_ == Fault::Crash) crashed_ = true;
        return {EIO};
    }

    std::shared_ptr<eng::FileSystem> real_ = eng::FileSystem::Real();
    Fault fault_;
    int at_;
    int count_ = 0;
    bool crashed_ = false;
    std::vector<std::string> trace_;
    std::map<std::string, std::pair<int, int>> failReads_;
    std::map<std::string, int> failLists_;
};
