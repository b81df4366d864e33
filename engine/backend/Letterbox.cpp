/*
 * Computes the centred picture rectangle once, in the constructor, and converts points through it.
 * ToScreen and ToOutput undo each other, and both flip y.
 */
#include "engine/backend/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace eng {

Letterbox::Letterbox(int outputWidth, int outputHeight)
    : outW_(std::max(outputWidth, 1)), outH_(std::max(outputHeight, 1)) {
    // Compare in whole numbers: a window of exactly 9:16 gets no bars.
    if (static_cast<long long>(outW_) * 16 > static_cast<long long>(outH_) * 9) {
        h_ = outH_;
        // At least one pixel, because ToScreen divides by this size.
        w_ = std::max(1, static_cast<int>(std::lround(outH_ * Screen::aspect)));
    } else {
        w_ = outW_;
        h_ = std::max(1, static_cast<int>(std::lround(outW_ / Screen::aspect)));
    }
    // Integer halving: 5 spare pixels give 2 before the picture and 3 after it.
    x_ = (outW_ - w_) / 2;
    y_ = (outH_ - h_) / 2;
}

bool Letterbox::Contains(Vec2 p) const { return p.x >= x_ && p.x < x_ + w_ && p.y >= y_ && p.y < y_ + h_; }

Vec2 Letterbox::ToScreen(Vec2 p) const {
    return {(p.x - x_) / w_ * Screen::width, (1 - (p.y - y_) / h_) * Screen::height};
}

Vec2 Letterbox::ToOutput(Vec2 s) const { return {x_ + s.x / Screen::width * w_, y_ + (1 - s.y / Screen::height) * h_}; }

}  // namespace eng
