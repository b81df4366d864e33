#include "game/progress/SaveStore.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>
#include <iterator>
#include <set>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "game/progress/SaveNotices.h"

namespace {

using eng::FileSystem;
using eng::FsResult;

struct FileState {
    bool known = false;
    bool readOnly = false;
    bool good = false;
};

struct StoreState {
    std::set<std::string> prepared;
    std::map<std::string, FileState> files;
    // Content not on disk yet, by file, with its folder: queued in the open
    // action, or left over from one that failed.
    std::map<std::string, std::pair<std::string, std::string>> queued;
    int depth = 0;
};
StoreState& State() {
    static StoreState s;
    return s;
}

std::string TmpOf(const std::string& path) { return path + ".tmp"; }

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Keeps the file on disk as its .bak by a second name, so the previous good
// copy costs no rewrite. Where links are not supported the file is renamed:
// a crash then leaves the main file missing, and the loader restores it.
FsResult KeepPrevious(const std::string& path) {
    FileSystem& fs = FileSystem::Current();
    const std::string bak = path + ".bak";
    FsResult gone = fs.Remove(bak);
    if (!gone.Ok() && !gone.Missing()) return gone;
    FsResult linked = fs.Link(path, bak);
    if (linked.Ok() || linked.Missing()) return {};
    if (linked.error == EPERM || linked.error == EXDEV || linked.error == ENOTSUP || linked.error == EMLINK)
        return fs.Rename(path, bak);
    return linked;
}

struct Entry {
    std::string file;
    std::string text;
};

// Writes the entries of one action so that a crash leaves all of them old or
// all of them new. Any failure before the renames leaves the old files as
// they are; the return says whether everything reached the disk.
FsResult WriteTogether(const std::string& dir, const std::vector<Entry>& entries, std::string& failedAt) {
    FileSystem& fs = FileSystem::Current();
    auto& files = State().files;
    auto failAt = [&](const std::string& what, FsResult r) {
        failedAt = what;
        return r;
    };
    if (FsResult r = fs.CreateFolder(dir); !r.Ok()) return failAt(dir, r);
    for (auto& e : entries) {
        const std::string tmp = TmpOf(dir + e.file);
        if (FsResult r = eng::WriteFresh(fs, tmp, e.text, true); !r.Ok()) {
            for (auto& x : entries) fs.Remove(TmpOf(dir + x.file));
            return failAt(tmp, r);
        }
    }
    const bool journaled = entries.size() > 1;
    const std::string journal = dir + SaveStore::JournalFile;
    if (journaled) {
        nlohmann::json j;
        j["files"] = nlohmann::json::array();
        for (auto& e : entries)
            j["files"].push_back({{"name", e.file}, {"size", e.text.size()}, {"sum", SaveStore::Checksum(e.text)}});
        const std::string jtmp = TmpOf(journal);
        FsResult r = eng::WriteFresh(fs, jtmp, j.dump(), true);
        if (r.Ok()) r = fs.Rename(jtmp, journal);
        // The journal must be on the disk before any rename is.
        if (r.Ok()) r = fs.SyncFolder(dir);
        if (!r.Ok()) {
            fs.Remove(jtmp);
            fs.Remove(journal);
            for (auto& x : entries) fs.Remove(TmpOf(dir + x.file));
            return failAt(journal, r);
        }
    }
    for (auto& e : entries) {
        const std::string path = dir + e.file;
        if (files[e.file].good) {
            if (FsResult r = KeepPrevious(path); !r.Ok()) return failAt(path + ".bak", r);
        }
        if (FsResult r = fs.Rename(TmpOf(path), path); !r.Ok()) return failAt(path, r);
    }
    if (FsResult r = fs.SyncFolder(dir); !r.Ok()) return failAt(dir, r);
    if (journaled) fs.Remove(journal);
    return {};
}

const char* const kSaveFiles[] = {"/main1.mm", "/main2.mm", "/main3.mm", "/main4.mm", "/main5.mm", "/main6.mm"};

bool IsSaveFile(const std::string& name) {
    return std::any_of(std::begin(kSaveFiles), std::end(kSaveFiles), [&](const char* f) { return name == f; });
}

struct JournalEntry {
    std::string name;
    std::size_t size = 0;
    std::string sum;
};

bool Matches(const std::string& path, const JournalEntry& e, FsResult& readError) {
    std::string text;
    FsResult r = FileSystem::Current().Read(path, text);
    if (!r.Ok() && !r.Missing()) readError = r;
    return r.Ok() && text.size() == e.size && SaveStore::Checksum(text) == e.sum;
}

// A journal found at start: finish its renames when every file it names is
// complete (its temporary file, or the renamed file itself), else drop it.
// False when it could not be resolved for an I/O error.
bool ResolveJournal(const std::string& dir, std::vector<std::string>& unresolved) {
    FileSystem& fs = FileSystem::Current();
    const std::string journal = dir + SaveStore::JournalFile;
    std::string text;
    FsResult r = SaveStore::ReadRetrying(journal, text);
    if (r.Missing()) return true;
    if (!r.Ok()) {
        eng::Log::Warning("save journal " + journal + " cannot be read (" + r.Message() + ")");
        return false;
    }
    std::vector<JournalEntry> entries;
    try {
        auto j = nlohmann::json::parse(text);
        for (auto& f : j.at("files")) {
            JournalEntry e{f.at("name").get<std::string>(), f.at("size").get<std::size_t>(),
                           f.at("sum").get<std::string>()};
            // Only the six save files, never another name or a path elsewhere.
            if (!IsSaveFile(e.name)) throw std::runtime_error("bad name");
            entries.push_back(std::move(e));
        }
    } catch (const std::exception&) {
        // Kept aside like any damaged file: it may tell what happened.
        const std::string aside = journal + ".damaged-" + std::to_string(std::time(nullptr));
        if (FsResult moved = fs.Rename(journal, aside); !moved.Ok()) {
            eng::Log::Warning("save journal " + journal + " is damaged and cannot be kept aside (" + moved.Message() +
                              ")");
            return false;
        }
        fs.SyncFolder(dir);
        eng::Log::Warning("save journal " + journal + " is damaged; kept aside as " +
                          aside.substr(aside.rfind('/') + 1) + ", the save files stay as they are");
        SaveNotices::Tell(SaveNotices::Problem::JournalDamaged);
        return true;
    }
    std::vector<const JournalEntry*> toRename;
    bool complete = true;
    FsResult readError;
    for (auto& e : entries) {
        const std::string path = dir + e.name;
        if (Matches(TmpOf(path), e, readError))
            toRename.push_back(&e);
        else if (!Matches(path, e, readError))
            complete = false;
    }
    auto stuck = [&](const std::string& why) {
        eng::Log::Warning("an interrupted save cannot be finished (" + why + "); its files are left as they are");
        for (auto& e : entries) unresolved.push_back(e.name);
        return false;
    };
    if (!readError.Ok()) return stuck(readError.Message());
    if (!complete) {
        eng::Log::Warning("an interrupted save was incomplete; dropped, the save files stay as they were");
        fs.Remove(journal);
        return true;
    }
    for (auto* e : toRename) {
        const std::string path = dir + e->name;
        FsResult kept = fs.Status(path).Ok() ? KeepPrevious(path) : FsResult{};
        if (!kept.Ok()) return stuck(kept.Message());
        if (FsResult moved = fs.Rename(TmpOf(path), path); !moved.Ok()) return stuck(moved.Message());
    }
    if (FsResult synced = fs.SyncFolder(dir); !synced.Ok()) return stuck(synced.Message());
    fs.Remove(journal);
    eng::Log::Info("an interrupted save was finished (" + std::to_string(entries.size()) + " files)");
    return true;
}

}  // namespace

std::string SaveStore::Checksum(const std::string& content) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : content) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

void SaveStore::Prepare(const std::string& dir) {
    auto& s = State();
    if (!s.prepared.insert(dir).second) return;
    FileSystem& fs = FileSystem::Current();
    std::vector<std::string> unresolved;
    if (!ResolveJournal(dir, unresolved)) {
        // Until the journal is resolved its files must not be written again.
        if (unresolved.empty())
            for (const char* f : kSaveFiles) unresolved.push_back(f);
        for (auto& f : unresolved) MarkReadOnly(f);
        SaveNotices::Tell(SaveNotices::Problem::CannotRead);
        return;
    }
    std::vector<std::string> names;
    if (!fs.List(dir, names).Ok()) return;
    for (auto& n : names)
        if (EndsWith(n, ".tmp")) {
            fs.Remove(dir + "/" + n);
            eng::Log::Info("removed the leftover temporary file " + n);
        }
}

FsResult SaveStore::ReadRetrying(const std::string& path, std::string& text) {
    FsResult r;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        r = FileSystem::Current().Read(path, text);
        if (r.Ok() || r.Missing()) return r;
    }
    return r;
}

void SaveStore::MarkReadOnly(const std::string& file) {
    State().files[file].readOnly = true;
    State().files[file].known = true;
}
void SaveStore::MarkGood(const std::string& file, bool good) {
    State().files[file].good = good;
    State().files[file].known = true;
}
bool SaveStore::IsKnown(const std::string& file) { return State().files[file].known; }
bool SaveStore::IsReadOnly(const std::string& file) { return State().files[file].readOnly; }

bool SaveStore::WriteNow(const std::string& dir, const std::string& file, const std::string& text) {
    std::string err;
    if (!eng::WriteFileAtomic(dir + file, text, true, &err)) {
        eng::Log::Error("save failed: " + err);
        return false;
    }
    return true;
}

bool SaveStore::Save(const std::string& dir, const std::string& file, const std::string& text) {
    auto& s = State();
    s.queued[file] = {dir, text};
    if (s.depth > 0) return true;
    BeginAction();
    return EndAction();
}

void SaveStore::BeginAction() { ++State().depth; }

bool SaveStore::EndAction() {
    auto& s = State();
    if (s.depth > 0) --s.depth;
    if (s.depth > 0 || s.queued.empty()) return true;

    std::map<std::string, std::vector<Entry>> byFolder;
    std::string readOnly;
    for (auto& [file, content] : s.queued) {
        if (s.files[file].readOnly) readOnly = file;
        byFolder[content.first].push_back({file, content.second});
    }
    // All or nothing: one file that may not be written holds back the rest.
    if (!readOnly.empty()) {
        eng::Log::Error("save failed: " + readOnly + " may not be written this run");
        // It never will be this run; the others wait for the next action.
        for (auto it = s.queued.begin(); it != s.queued.end();)
            it = s.files[it->first].readOnly ? s.queued.erase(it) : std::next(it);
        SaveNotices::Tell(SaveNotices::Problem::CannotWrite);
        return false;
    }
    for (auto& [dir, entries] : byFolder) {
        std::string failedAt;
        FsResult r = WriteTogether(dir, entries, failedAt);
        if (!r.Ok()) {
            eng::Log::Error("save failed: " + failedAt + ": " + r.Message());
            SaveNotices::Tell(SaveNotices::Problem::CannotWrite);
            return false;
        }
        for (auto& e : entries) {
            s.files[e.file].good = true;
            s.files[e.file].known = true;
            s.queued.erase(e.file);
        }
    }
    return true;
}

bool SaveStore::HasUnsaved() { return !State().queued.empty(); }
bool SaveStore::IsUnsaved(const std::string& file) { return State().queued.count(file) > 0; }

void SaveStore::Reset() { State() = StoreState{}; }

SaveAction::SaveAction() { SaveStore::BeginAction(); }

SaveAction::~SaveAction() {
    if (!open_) return;
    // A destructor must not throw: a failure here is logged, not raised.
    try {
        SaveStore::EndAction();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("save failed: ") + e.what());
    } catch (...) {
        eng::Log::Error("save failed");
    }
}

bool SaveAction::Commit() {
    if (!open_) return true;
    open_ = false;
    return SaveStore::EndAction();
}
