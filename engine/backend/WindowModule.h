#pragma once
#include <memory>
#include <string>

#include "engine/backend/CreateBackend.h"
#include "engine/backend/ShotRenderer.h"

namespace eng {

// What is built against SDL and its libraries: the window with its sound
// output, and the off-screen renderer of screenshots. The game's executable
// loads it as a module the first time a window or a picture is asked for,
// so a headless run, a simulation or a validation never loads SDL; programs
// that link it in (tests, benchmarks) use it directly.
struct WindowModule {
    std::unique_ptr<Backend> (*openWindow)(const BackendOptions& options, std::string* error);
    std::unique_ptr<ShotRenderer> (*offscreen)(int width, int height);
};

// The module, linked in or loaded from beside the executable on the first
// call; null, with the reason, when it cannot be loaded.
const WindowModule* LoadWindowModule(std::string* error = nullptr);

// The module file's name, beside the executable.
inline constexpr const char* kWindowModuleFile = "liuyan-window.so";

}  // namespace eng

// The module's one entry point.
extern "C" const eng::WindowModule* liuyan_window_module();
