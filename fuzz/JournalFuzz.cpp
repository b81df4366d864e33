// The save journal found at start, through the file-system seam held in
// memory: the input is the journal; the folder holds the six files and a
// finished temporary of each ("x"). Finishing or dropping it never touches
// a path outside the save folder (the memory file system aborts), and the
// journal is gone or kept aside afterwards.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "fuzz/MemoryFileSystem.h"
#include "game/common/NoticeBoard.h"
#include "game/progress/SaveStore.h"

namespace {
const std::string kDir = "/fuzz/data/Processes";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::Clear();
    NoticeBoard::Reset();
    SaveStore::Reset();
    auto fs = std::make_shared<MemoryFileSystem>("/fuzz/data");
    for (int i = 1; i <= 6; ++i) {
        const std::string name = kDir + "/main" + std::to_string(i) + ".mm";
        fs->files[name] = "old";
        fs->files[name + ".tmp"] = "x";
    }
    fs->files[kDir + SaveStore::JournalFile] = std::string(reinterpret_cast<const char*>(data), size);
    eng::FileSystem::Use(fs);
    SaveStore::Prepare(kDir);
    eng::FileSystem::Use(nullptr);
    // A journal left in place must hold its files back.
    bool heldBack = false;
    for (int i = 1; i <= 6; ++i) heldBack |= SaveStore::IsReadOnly("/main" + std::to_string(i) + ".mm");
    if (fs->files.count(kDir + SaveStore::JournalFile) && !heldBack) __builtin_trap();
    return 0;
}
