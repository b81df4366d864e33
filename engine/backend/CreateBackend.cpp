/*
 * Picks the backend at run time; the headless branch ignores the options and leaves error
 * untouched.
 */
#include "engine/backend/CreateBackend.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"

namespace eng {

std::unique_ptr<Backend> CreateBackend(bool headless, const BackendOptions& options, std::string* error) {
    if (headless) return std::make_unique<HeadlessBackend>();
    return SdlBackend::Create(options, error);
}

}  // namespace eng
