/*
 * Serves file operations from an in-memory map and queues each change for a BatchStore that
 * confirms it later. Reads look only at the map, while Put and Erase update the map and the
 * pending changes together, so callers see a change before the store has it. Flush moves the
 * pending changes into one batch, and Sent takes the store's answer: success may start the next
 * batch, failure puts the changes back. The error codes are errno values, so callers can treat
 * this like a disk.
 */
#include "engine/platform/StoreFileSystem.h"

#include <cerrno>

namespace eng {

// The given entries do not go into pending_: the store already holds them, so a fresh object has
// nothing to send.
StoreFileSystem::StoreFileSystem(std::map<std::string, Entry> entries, std::shared_ptr<BatchStore> store)
    : entries_(std::move(entries)), store_(std::move(store)) {}

std::shared_ptr<StoreFileSystem> StoreFileSystem::Unavailable(std::string why) {
    auto fs = std::make_shared<StoreFileSystem>(std::map<std::string, Entry>{}, nullptr);
    fs->unavailable_ = std::move(why);
    fs->lastError_ = fs->unavailable_;
    return fs;
}

// Gives one spelling per path, since the maps compare plain strings: "saves/x/../a/" becomes
// "/saves/a", and an empty path becomes "/".
std::string StoreFileSystem::Key(const Path& path) {
    std::string key = path.lexically_normal().generic_string();
    if (key.empty() || key[0] != '/') key.insert(key.begin(), '/');
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

// "/a/b" gives "/a" and "/a" gives "/"; the root is its own parent, so a loop walking up must stop
// there itself.
std::string StoreFileSystem::Parent(const std::string& key) {
    auto slash = key.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : key.substr(0, slash);
}

// The root is answered from a constant because entries_ need not list it. The pointer for any
// other key dies when that entry is erased.
const StoreFileSystem::Entry* StoreFileSystem::Find(const std::string& key) const {
    static const Entry root{true, {}};
    if (key == "/") return &root;
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void StoreFileSystem::Put(const std::string& key, Entry entry) {
    entries_[key] = entry;
    pending_[key] = std::move(entry);
    if (onChange_) onChange_();
}

void StoreFileSystem::Erase(const std::string& key) {
    entries_.erase(key);
    // An empty optional is a removal still to be sent; dropping the key instead would leave the
    // old entry in the store.
    pending_[key] = std::nullopt;
    if (onChange_) onChange_();
}

FsResult StoreFileSystem::ParentIsFolder(const std::string& key) const {
    const Entry* parent = Find(Parent(key));
    if (!parent) return {ENOENT};
    if (!parent->folder) return {ENOTDIR};
    return {};
}

FsResult StoreFileSystem::Read(const Path& path, std::string& out) {
    out.clear();
    if (!store_) return {EIO};
    const Entry* e = Find(Key(path));
    if (!e) return {ENOENT};
    if (e->folder) return {EISDIR};
    out = e->data;
    return {};
}

FsResult StoreFileSystem::Write(const Path& path, const std::string& content, bool) {
    if (!store_) return {EIO};
    const std::string key = Key(path);
    if (FsResult r = ParentIsFolder(key); !r.Ok()) return r;
    // As on the disk: a name already taken is never written through.
    if (const Entry* e = Find(key)) return {e->folder ? EISDIR : EEXIST};
    Put(key, Entry{false, content});
    return {};
}

FsResult StoreFileSystem::Rename(const Path& from, const Path& to) {
    if (!store_) return {EIO};
    const std::string src = Key(from), dst = Key(to);
    const Entry* e = Find(src);
    if (!e) return {ENOENT};
    if (e->folder) return {EISDIR};
    if (FsResult r = ParentIsFolder(dst); !r.Ok()) return r;
    if (const Entry* d = Find(dst); d && d->folder) return {EISDIR};
    // Must come before the erase and put below, but after the checks, so renaming a missing file
    // to itself still gives ENOENT.
    if (src == dst) return {};
    // Copied first, because Erase destroys the entry that e points to.
    Entry moved = *e;
    // Erase and Put each call the change listener, so a listener must put off its flush: one made
    // between the two would send the removal without the new name.
    Erase(src);
    Put(dst, std::move(moved));
    return {};
}

FsResult StoreFileSystem::Link(const Path& from, const Path& to) {
    if (!store_) return {EIO};
    const std::string src = Key(from), dst = Key(to);
    const Entry* e = Find(src);
    if (!e) return {ENOENT};
    if (e->folder) return {EPERM};
    if (Find(dst)) return {EEXIST};
    if (FsResult r = ParentIsFolder(dst); !r.Ok()) return r;
    // The store has no second names: a copy, which a crash leaves whole too.
    Put(dst, Entry{*e});
    return {};
}

FsResult StoreFileSystem::Remove(const Path& path) {
    if (!store_) return {EIO};
    const std::string key = Key(path);
    const Entry* e = Find(key);
    if (!e) return {ENOENT};
    if (e->folder) return {EISDIR};
    Erase(key);
    return {};
}

FsResult StoreFileSystem::SyncFolder(const Path& folder) {
    if (!store_) return {EIO};
    const Entry* e = Find(Key(folder.empty() ? Path("/") : folder));
    if (!e) return {ENOENT};
    if (!e->folder) return {ENOTDIR};
    // Set before Flush, which returns at once while a batch is in flight; Sent then sees the
    // request. Success here means only that the flush was asked for: a store failure is reported
    // later.
    flushAsked_ = true;
    Flush();
    return {};
}

FsResult StoreFileSystem::CreateFolder(const Path& folder) {
    if (!store_) return {EIO};
    const std::string key = Key(folder);
    std::vector<std::string> missing;
    // Collects missing folders deepest first and creates none until the walk ends, so ENOTDIR
    // leaves nothing half made. For "/a/b/c" with only "/a" present, "/a/b" is then put before
    // "/a/b/c".
    for (std::string k = key; k != "/"; k = Parent(k)) {
        const Entry* e = Find(k);
        if (e && !e->folder) return {ENOTDIR};
        if (e) break;
        missing.push_back(k);
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) Put(*it, Entry{true, {}});
    return {};
}

FsResult StoreFileSystem::Status(const Path& path) {
    if (!store_) return {EIO};
    return Find(Key(path)) ? FsResult{} : FsResult{ENOENT};
}

FsResult StoreFileSystem::List(const Path& folder, std::vector<std::string>& names) {
    names.clear();
    if (!store_) return {EIO};
    const std::string key = Key(folder);
    const Entry* e = Find(key);
    if (!e) return {ENOENT};
    if (!e->folder) return {ENOTDIR};
    const std::string prefix = key == "/" ? "/" : key + "/";
    // Keys sharing a prefix are neighbours in the sorted map, so the first mismatch ends the scan.
    // Listing "/a" uses "/a/": "/ab" does not match, and "/a/b/c" is skipped as a deeper entry.
    for (auto it = entries_.lower_bound(prefix); it != entries_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        std::string rest = it->first.substr(prefix.size());
        if (!rest.empty() && rest.find('/') == std::string::npos) names.push_back(std::move(rest));
    }
    return {};
}

void StoreFileSystem::Flush() {
    if (!store_ || inFlight_ || pending_.empty()) return;
    flushAsked_ = false;
    // The in-flight state is complete before Commit, since the store may call back before Commit
    // returns.
    inFlight_ = true;
    inFlightChanges_ = std::move(pending_);
    pending_.clear();
    std::vector<BatchStore::Change> changes;
    changes.reserve(inFlightChanges_.size());
    for (auto& [path, entry] : inFlightChanges_) {
        BatchStore::Change c;
        c.path = path;
        c.removed = !entry;
        if (entry) {
            c.folder = entry->folder;
            c.data = entry->data;
        }
        changes.push_back(std::move(c));
    }
    std::weak_ptr<bool> alive = alive_;
    store_->Commit(std::move(changes), [this, alive](bool ok, const std::string& error) {
        if (alive.lock()) Sent(ok, error);
    });
}

void StoreFileSystem::Sent(bool ok, const std::string& error) {
    inFlight_ = false;
    auto sent = std::move(inFlightChanges_);
    inFlightChanges_.clear();
    if (ok) {
        lastError_.clear();
        // What a flush asked for while this one was in flight goes now.
        if (flushAsked_) Flush();
        return;
    }
    // If "/a" was sent as "1" and rewritten as "2" meanwhile, emplace keeps "2" and drops "1". No
    // new commit starts here.
    lastError_ = error.empty() ? "the store refused the changes" : error;
    // The newer state of a path wins; the rest goes again with the next flush.
    for (auto& [path, entry] : sent) pending_.emplace(path, std::move(entry));
    flushAsked_ = false;
    FileSystem::ReportLateFailure(lastError_);
}

}  // namespace eng
