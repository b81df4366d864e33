#pragma once
#include <filesystem>

namespace eng {

// Whether the machine has a graphics device OpenGL could run on: a DRI node
// under `dev`/dri, NVIDIA's control node or WSL's GPU node. Without one, OpenGL would be
// Mesa's software rasteriser (tens of megabytes and a tenth of a second to
// start), so the window draws with SDL's own software renderer instead.
// True where the question does not arise (not desktop Linux).
bool HasGpuDevice(const std::filesystem::path& dev = "/dev");

}  // namespace eng
