/*
 * Chooses between the headless backend, built directly, and a window opened through a module that
 * is loaded only when one is wanted.
 */
#include "engine/backend/CreateBackend.h"

#include "engine/backend/WindowModule.h"
#include "engine/backend/headless/HeadlessBackend.h"

namespace eng {

std::unique_ptr<Backend> CreateBackend(bool headless, const BackendOptions& options, std::string* error) {
    if (headless) return std::make_unique<HeadlessBackend>();
    const WindowModule* module = LoadWindowModule(error);
    return module ? module->openWindow(options, error) : nullptr;
}

}  // namespace eng
