#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A PNG file read back as 8-bit RGB, for tests that look at screenshots
// without touching SDL themselves.
struct PngPixels {
    struct Rgb {
        int r, g, b;
    };

    int width = 0, height = 0;
    // Why the file could not be read; empty when it was.
    std::string error;

    static PngPixels Load(const std::filesystem::path& file);
    bool Ok() const { return error.empty(); }
    Rgb At(int x, int y) const;

    // How many pixels of a box (top-left origin) satisfy `pred`.
    template <class Pred>
    int Count(int x0, int y0, int w, int h, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += pred(At(x, y));
        return n;
    }

private:
    std::vector<std::uint8_t> rgb_;
};
