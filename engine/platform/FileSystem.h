#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// The outcome of one file operation: 0, or the errno value that stopped it.
struct FsResult {
    int error = 0;
    bool Ok() const { return error == 0; }
    bool Missing() const;  // the file or folder is not there
    std::string Message() const;
};

// Every file operation of the saves and the settings goes through this, so a
// test can swap in one that fails or stops at a chosen operation.
class FileSystem {
public:
    using Path = std::filesystem::path;
    virtual ~FileSystem() = default;

    // The whole content; Missing() when there is no such file. A link is
    // never followed (ELOOP): the game reads only files it wrote itself.
    virtual FsResult Read(const Path& path, std::string& out) = 0;
    // Creates a new file, writes everything and flushes it to the disk. A
    // name already taken, by a file or a link, fails with EEXIST: nothing
    // already there is ever written through.
    virtual FsResult Write(const Path& path, const std::string& content, bool privateToUser) = 0;
    // Replaces `to` atomically.
    virtual FsResult Rename(const Path& from, const Path& to) = 0;
    // A second name for an existing file; fails when `to` exists.
    virtual FsResult Link(const Path& from, const Path& to) = 0;
    virtual FsResult Remove(const Path& path) = 0;
    // Flushes the folder's entries (new names, renames, removals) to the disk.
    virtual FsResult SyncFolder(const Path& folder) = 0;
    // Creates the folder and its parents, readable by the user only; an
    // existing folder is fine and keeps its mode.
    virtual FsResult CreateFolder(const Path& folder) = 0;
    // Ok when the file or folder exists, Missing() when it does not.
    virtual FsResult Status(const Path& path) = 0;
    // Names of the entries of a folder.
    virtual FsResult List(const Path& folder, std::vector<std::string>& names) = 0;

    // The one in use: the real one unless a test swapped another in.
    static FileSystem& Current();
    // Null puts the real one back.
    static void Use(std::shared_ptr<FileSystem> fs);
    // The real file system of the machine.
    static std::shared_ptr<FileSystem> Real();
};

// Writes a file so that a crash leaves either the old or the new content:
// temporary file in the same folder (made anew: a stale one or a link there
// is removed first, never written through), flush, rename, flush the folder.
// Returns false on any failure and leaves the old file untouched.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& content, bool privateToUser = false,
                     std::string* error = nullptr);

// Writes a new file at `path`, removing a stale file or link of that name
// first; never through anything that was there.
FsResult WriteFresh(FileSystem& fs, const std::filesystem::path& path, const std::string& content, bool privateToUser);

}  // namespace eng
