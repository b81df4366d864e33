#pragma once
#include "engine/core/Math.h"

namespace eng {

// Fits the 9:16 reference screen into an output of any size, centred with
// bars on the long sides, and maps points between the two. Output pixels
// have their origin at the top-left; screen points at the bottom-left.
class Letterbox {
public:
    Letterbox(int outputWidth, int outputHeight);

    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    // The picture's place in the output, whole pixels.
    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return w_; }
    int height() const { return h_; }

    bool Contains(Vec2 outputPixel) const;
    Vec2 ToScreen(Vec2 outputPixel) const;
    Vec2 ToOutput(Vec2 screenPoint) const;

private:
    int outW_, outH_;
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
};

}  // namespace eng
