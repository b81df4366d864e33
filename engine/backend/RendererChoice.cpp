#include "engine/backend/RendererChoice.h"

namespace eng {

bool HasGpuDevice(const std::filesystem::path& dev) {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    // NVIDIA's own driver; WSL's GPU, which Mesa reaches through Direct3D.
    for (const char* node : {"nvidiactl", "dxg"})
        if (std::filesystem::exists(dev / node, ec)) return true;
    std::filesystem::directory_iterator it(dev / "dri", ec);
    // Any card or render node; an unreadable folder counts as a device, as before.
    if (ec) return ec != std::errc::no_such_file_or_directory;
    return it != std::filesystem::directory_iterator();
#else
    (void)dev;
    return true;
#endif
}

}  // namespace eng
