#pragma once
#include <filesystem>
#include <system_error>

// The game's executable sits beside the test binary in the build folder.
inline std::filesystem::path GameBinary() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "liuyan";
}

// The source tree, for the fixture scripts under tests/fixtures.
inline std::filesystem::path SourceRoot() { return std::filesystem::path(LIUYAN_ASSET_DIR).parent_path(); }
