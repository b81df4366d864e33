/*
 * Keeps files as a map from full path to content and answers with errno codes, an empty result
 * meaning success. Operations turn paths into keys through Inside, which also enforces the root.
 * Folders are not stored: one exists only while some file's key lies beneath it.
 */
#pragma once
// The file-system seam held in memory, for fuzz targets that read through
// it: nothing reaches the disk, and any path outside the one folder the
// target names is a finding (the process aborts).
#include <cerrno>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"

class MemoryFileSystem : public eng::FileSystem {
public:
    // The root is compared as given, so it must be in normal form with no trailing slash.
    explicit MemoryFileSystem(std::string root) : root_(std::move(root)) {}

    // Open to the target for setting up and inspecting. Direct access bypasses Inside, so keys
    // must be full normalised paths.
    std::map<std::string, std::string> files;

    eng::FsResult Read(const Path& path, std::string& out) override {
        auto it = files.find(Inside(path));
        if (it == files.end()) return {ENOENT};
        out = it->second;
        return {};
    }
    // Creates only: an existing file gives EEXIST and keeps its content.
    eng::FsResult Write(const Path& path, const std::string& content, bool) override {
        auto key = Inside(path);
        if (files.count(key)) return {EEXIST};
        files[key] = content;
        return {};
    }
    // Replaces an existing target. The content is moved out before the erase, which would destroy
    // it, and this order also lets a file be renamed to itself.
    eng::FsResult Rename(const Path& from, const Path& to) override {
        auto it = files.find(Inside(from));
        if (it == files.end()) return {ENOENT};
        std::string content = std::move(it->second);
        files.erase(it);
        files[Inside(to)] = std::move(content);
        return {};
    }
    // Refuses an existing target, unlike Rename. The content is copied, so later changes under one
    // name do not show under the other.
    eng::FsResult Link(const Path& from, const Path& to) override {
        auto it = files.find(Inside(from));
        if (it == files.end()) return {ENOENT};
        if (files.count(Inside(to))) return {EEXIST};
        files[Inside(to)] = it->second;
        return {};
    }
    eng::FsResult Remove(const Path& path) override {
        return files.erase(Inside(path)) ? eng::FsResult{} : eng::FsResult{ENOENT};
    }
    eng::FsResult SyncFolder(const Path& folder) override {
        // Called only for its check; there is nothing to sync.
        Inside(folder);
        return {};
    }
    eng::FsResult CreateFolder(const Path& folder) override {
        Inside(folder);
        return {};
    }
    eng::FsResult Status(const Path& path) override {
        auto key = Inside(path);
        if (files.count(key)) return {};
        // The added slash keeps "/a/b" from being found because of a file "/a/bc".
        for (auto& [name, content] : files)
            if (name.rfind(key + "/", 0) == 0) return {};
        return {ENOENT};
    }
    // Lists only files directly in the folder, in the map's sorted order. An unknown folder gives
    // an empty list and success.
    eng::FsResult List(const Path& folder, std::vector<std::string>& names) override {
        names.clear();
        const std::string prefix = Inside(folder) + "/";
        for (auto& [name, content] : files)
            if (name.rfind(prefix, 0) == 0 && name.find('/', prefix.size()) == std::string::npos)
                names.push_back(name.substr(prefix.size()));
        return {};
    }

private:
    // The path as a key; anything outside the root, or climbing out of it, aborts.
    std::string Inside(const Path& path) const {
        std::string p = path.lexically_normal().string();
        while (p.size() > 1 && p.back() == '/') p.pop_back();
        // Comparing with the slash added rejects siblings that share the prefix, such as
        // "/fuzz/database" for the root "/fuzz/data".
        if (p != root_ && p.rfind(root_ + "/", 0) != 0) std::abort();
        // Normalising has already resolved "..", so the path as given is tested:
        // "/fuzz/data/a/../b" aborts although it ends up inside the root.
        if (path.string().find("/../") != std::string::npos) std::abort();
        return p;
    }
    std::string root_;
};
