#pragma once
#include <memory>
#include <string>

#include "engine/app/Backend.h"

namespace eng {

struct BackendOptions {
    std::string title = "liuyan";
    // The window's first size, in screen points (portrait).
    int width = 540, height = 960;
    // Open the sound output with the window.
    bool audio = true;
};

// The headless backend, or an SDL window; null (with the reason) when no
// window can be opened.
std::unique_ptr<Backend> CreateBackend(bool headless, const BackendOptions& options = {}, std::string* error = nullptr);

}  // namespace eng
