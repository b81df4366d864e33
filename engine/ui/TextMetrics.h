#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// How big a text comes out in the game's font: what best-fit texts and the
// layout checks ask. The drawing backend supplies it; without one nothing
// can be measured.
class TextMetrics {
public:
    // Width and height in pixels of `text` at `px` pixels, wrapped at
    // `wrapWidth` pixels (0: only at newlines), lines `lineSpacing` apart.
    using Measurer = std::function<Vec2(const std::string& text, float px, float wrapWidth, float lineSpacing)>;

    // The lines `text` is drawn in at `px` pixels wrapped at `wrapWidth`.
    using LineBreaker = std::function<std::vector<std::string>(const std::string& text, float px, float wrapWidth)>;

    static void SetMeasurer(Measurer m);
    static void SetLineBreaker(LineBreaker b);
    static bool CanMeasure();
    // {0, 0} when nothing can be measured.
    static Vec2 Measure(const std::string& text, float px, float wrapWidth, float lineSpacing = 1);
    // The text as one line when nothing can break it.
    static std::vector<std::string> Lines(const std::string& text, float px, float wrapWidth);
    // The largest size from `maxPx` down to `minPx` (in steps of 1) at which
    // `text` fits `box`; `minPx` when none does.
    static float FitSize(const std::string& text, float maxPx, float minPx, Vec2 box, bool wrap, float lineSpacing = 1);
};

}  // namespace eng
