#include "engine/backend/WindowModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

// Defined when the module's code is linked into this program.
extern "C" const eng::WindowModule* liuyan_window_module() __attribute__((weak));

namespace eng {

namespace {
struct Loaded {
    const WindowModule* module = nullptr;
    std::string error;
};

Loaded Load() {
    Loaded out;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        out.error = "cannot find the program's folder: " + ec.message();
        return out;
    }
    auto file = exe.parent_path() / kWindowModuleFile;
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        out.error = "cannot load the window module: " + std::string(why ? why : file.string());
        return out;
    }
    using Entry = const WindowModule* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "liuyan_window_module"));
    if (!entry || !entry()) {
        out.error = file.string() + " is no window module of this game";
        return out;
    }
    // Kept loaded for the rest of the run: windows and their threads live in it.
    out.module = entry();
    return out;
}
}  // namespace

const WindowModule* LoadWindowModule(std::string* error) {
    if (liuyan_window_module) return liuyan_window_module();
    static const Loaded loaded = Load();
    if (!loaded.module && error) *error = loaded.error;
    return loaded.module;
}

}  // namespace eng
