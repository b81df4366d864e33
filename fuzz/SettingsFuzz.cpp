// The settings reader, through the file-system seam held in memory: the
// input is settings.json. It is read, its values asked for, and the save key
// resolved from it (or from the damaged copy it leaves): never a crash, and
// a key taken is always of the right form.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "fuzz/MemoryFileSystem.h"
#include "game/progress/FileHelper.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetEcho(false);
    ::unsetenv(FileHelper::KeyEnvironment);
    eng::DataFolder::SetDataOverride("/fuzz/data");
    eng::DataFolder::SetConfigOverride("/fuzz/config");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::Clear();
    auto fs = std::make_shared<MemoryFileSystem>("/fuzz");
    fs->files["/fuzz/config/settings.json"] = std::string(reinterpret_cast<const char*>(data), size);
    fs->files["/fuzz/data/Processes/main1.mm"] = "saved";
    eng::FileSystem::Use(fs);
    eng::Settings::Reset();
    FileHelper::Reset();
    eng::Settings::Reload();
    eng::Settings::GetString("saveKey");
    eng::Settings::GetNumber("musicVolume", 1);
    eng::Settings::GetBool("fullscreen", false);
    const bool ready = FileHelper::KeyReady();
    if (ready && !FileHelper::IsValidKey(eng::Settings::GetString(FileHelper::KeySetting).value_or("")))
        __builtin_trap();
    eng::Settings::Set("musicVolume", 0.5);
    eng::Settings::Save();
    eng::FileSystem::Use(nullptr);
    return 0;
}
