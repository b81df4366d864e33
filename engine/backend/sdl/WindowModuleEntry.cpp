/*
 * Exports one C function that returns a static table of two factories: one makes the SDL window
 * backend, the other an offscreen renderer for shots of a given size.
 */
#include "engine/backend/OffscreenRenderer.h"
#include "engine/backend/WindowModule.h"
#include "engine/backend/sdl/SdlBackend.h"

extern "C" __attribute__((visibility("default"))) const eng::WindowModule* liuyan_window_module() {
    static const eng::WindowModule module{
        [](const eng::BackendOptions& options, std::string* error) -> std::unique_ptr<eng::Backend> {
            return eng::SdlBackend::Create(options, error);
        },
        [](int width, int height) -> std::unique_ptr<eng::ShotRenderer> {
            return std::make_unique<eng::OffscreenRenderer>(width, height);
        }};
    return &module;
}
