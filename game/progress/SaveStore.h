#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/platform/FileSystem.h"

// How the save files reach the disk. The files of one player action are
// written together: each to a temporary file, flushed; their names and
// checksums recorded in a journal; then renamed over the old files (each
// old file kept as .bak by a second name), the folder flushed once, and the
// journal removed. At start a journal left by a crash is finished when every
// file it names is complete, else dropped with the old files intact.
//
// A file that cannot be read (an I/O error, not damage) is never moved, reset
// or written over: saving stays off for it this run and the player is told.
class SaveStore {
public:
    static constexpr const char* JournalFile = "/saves.journal";

    // Finishes or drops a journal and removes leftover temporary files, once
    // per folder (again after Reset).
    static void Prepare(const std::string& dir);

    // Reads a file, trying again briefly when the read fails for a moment.
    static eng::FsResult ReadRetrying(const std::string& path, std::string& text);

    // What the loader found, so that saves know what is safe.
    // ReadOnly: it could not be read; nothing is written to it this run.
    // Good: the file on disk holds real progress, worth keeping as .bak.
    static void MarkReadOnly(const std::string& file);
    static void MarkGood(const std::string& file, bool good);
    static bool IsReadOnly(const std::string& file);
    // Whether this run has read or written the file yet.
    static bool IsKnown(const std::string& file);

    // Replaces one file at once (temp, flush, rename, flush folder), without
    // touching its .bak: for restoring a file from its copy or defaults.
    static bool WriteNow(const std::string& dir, const std::string& file, const std::string& text);

    // Queues the encrypted text of a file; written at the end of the action
    // (at once when no action is open). True when queued inside an action,
    // else whether it was stored.
    static bool Save(const std::string& dir, const std::string& file, const std::string& text);

    static void BeginAction();
    // Ends the innermost action; the outermost writes everything queued.
    // False when it was not stored (the content stays queued for the next
    // save, and the player is told).
    static bool EndAction();

    // Files whose latest content is not on disk yet.
    static bool HasUnsaved();
    static bool IsUnsaved(const std::string& file);

    // Forget everything (tests, a fresh start).
    static void Reset();

    // 64-bit FNV-1a of the content, as the journal records it.
    static std::string Checksum(const std::string& content);
};

// One player action's saves: they land together or not at all.
//     SaveAction action;  ... GameManager calls ...  bool kept = action.Commit();
// Leaving the scope without Commit commits too.
class SaveAction {
public:
    SaveAction();
    ~SaveAction();
    SaveAction(const SaveAction&) = delete;
    SaveAction& operator=(const SaveAction&) = delete;
    // Whether everything of the action is stored (inside an outer action:
    // true, the outer one decides).
    bool Commit();

private:
    bool open_ = true;
};
