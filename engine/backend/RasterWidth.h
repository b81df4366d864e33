#pragma once
#include <algorithm>
#include <cmath>

namespace eng {

// The raster width for drawing a vector picture of natural size (nw, nh) at
// (w, h) pixels: rounded up to steps of 2^(1/4) (at most 19 % more pixels than
// drawn), so a tween does not make a new texture every frame, and at most
// `maxSide` on the longer side. Every backend rasterises at these sizes.
inline int PictureRasterWidth(float nw, float nh, float w, float h, int maxSide = 4096) {
    if (nw <= 0 || nh <= 0) return 1;
    float scale = std::max({w / nw, h / nh, 1e-3f});
    float stepped = std::exp2(std::ceil(std::log2(scale) * 4 - 1e-4f) / 4);
    float limit = static_cast<float>(maxSide) / std::max(nw, nh);
    stepped = std::min(stepped, limit);
    return std::max(1, static_cast<int>(std::lround(nw * stepped)));
}

}  // namespace eng
