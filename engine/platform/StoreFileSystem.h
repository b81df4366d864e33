#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"

namespace eng {

// Where a StoreFileSystem's batches go: a store that applies each batch
// whole or not at all (the browser's IndexedDB: one transaction a batch) and
// says later whether it did.
class BatchStore {
public:
    struct Change {
        std::string path;
        bool removed = false;
        bool folder = false;
        std::string data;
    };
    using Done = std::function<void(bool ok, const std::string& error)>;
    virtual ~BatchStore() = default;
    // Applies every change or none; calls done once, maybe after returning.
    virtual void Commit(std::vector<Change> changes, Done done) = 0;
};

// A file system kept in memory whose changes reach a BatchStore in batches.
// A flush (SyncFolder) sends everything changed so far as one batch, so the
// store holds the state after some prefix of the operations, never a mix:
// what a crash leaves on a disk, which the save journal is made for. One
// batch is in flight at a time; a failed one goes back under the newer
// changes and is sent again with the next flush.
//
// An unavailable store (none opened) fails every operation with EIO: saves
// that may exist are never taken for missing.
class StoreFileSystem : public FileSystem {
public:
    struct Entry {
        bool folder = false;
        std::string data;
    };
    // `entries` is what the store holds (paths with '/', folders included).
    StoreFileSystem(std::map<std::string, Entry> entries, std::shared_ptr<BatchStore> store);
    // A file system whose store could not be opened; `why` for the messages.
    static std::shared_ptr<StoreFileSystem> Unavailable(std::string why);

    FsResult Read(const Path& path, std::string& out) override;
    FsResult Write(const Path& path, const std::string& content, bool privateToUser) override;
    FsResult Rename(const Path& from, const Path& to) override;
    FsResult Link(const Path& from, const Path& to) override;
    FsResult Remove(const Path& path) override;
    FsResult SyncFolder(const Path& folder) override;
    FsResult CreateFolder(const Path& folder) override;
    FsResult Status(const Path& path) override;
    FsResult List(const Path& folder, std::vector<std::string>& names) override;
    bool Settled() override { return !inFlight_ && pending_.empty(); }
    bool InFlight() const { return inFlight_; }

    // Sends what changed since the last batch, if nothing is in flight.
    void Flush();
    // Called after a change that no flush may follow soon (the browser sends
    // those when it is idle).
    void SetChangeListener(std::function<void()> listener) { onChange_ = std::move(listener); }
    // The last failure of the store, empty when the last batch went through.
    const std::string& LastError() const { return lastError_; }
    bool Available() const { return store_ != nullptr; }

private:
    static std::string Key(const Path& path);
    static std::string Parent(const std::string& key);
    const Entry* Find(const std::string& key) const;
    void Put(const std::string& key, Entry entry);
    void Erase(const std::string& key);
    FsResult ParentIsFolder(const std::string& key) const;
    void Sent(bool ok, const std::string& error);

    std::map<std::string, Entry> entries_;
    std::shared_ptr<BatchStore> store_;
    std::string unavailable_;
    // Changes not sent yet, by path: the newest state (nothing: removed).
    std::map<std::string, std::optional<Entry>> pending_;
    std::map<std::string, std::optional<Entry>> inFlightChanges_;
    bool inFlight_ = false;
    bool flushAsked_ = false;
    std::string lastError_;
    std::function<void()> onChange_;
    // Guards the callbacks of batches that finish after this is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng
