/*
 * Passes measuring and line breaking on to two replaceable callbacks, and uses the measurer to
 * search for the largest font size that fits a box. The callbacks live in function-local statics,
 * so they exist from first use. Until one is set, its queries return plain fallbacks.
 */
#include "engine/ui/TextMetrics.h"

#include <cmath>

namespace eng {
namespace {
TextMetrics::Measurer& Current() {
    static TextMetrics::Measurer m;
    return m;
}
TextMetrics::LineBreaker& Breaker() {
    static TextMetrics::LineBreaker b;
    return b;
}
}  // namespace

void TextMetrics::SetMeasurer(Measurer m) { Current() = std::move(m); }
void TextMetrics::SetLineBreaker(LineBreaker b) { Breaker() = std::move(b); }

std::vector<std::string> TextMetrics::Lines(const std::string& text, float px, float wrapWidth) {
    if (!Breaker() || text.empty() || px <= 0) return {text};
    return Breaker()(text, px, wrapWidth);
}
bool TextMetrics::CanMeasure() { return static_cast<bool>(Current()); }

Vec2 TextMetrics::Measure(const std::string& text, float px, float wrapWidth, float lineSpacing) {
    if (!Current() || text.empty() || px <= 0) return {0, 0};
    return Current()(text, px, wrapWidth, lineSpacing);
}

float TextMetrics::FitSize(const std::string& text, float maxPx, float minPx, Vec2 box, bool wrap, float lineSpacing) {
    if (!CanMeasure() || text.empty()) return maxPx;
    // Whole pixels, as the font is drawn; from the top so the first fit is the largest.
    for (float px = std::floor(maxPx); px > minPx; px -= 1) {
        // A wrap width of 0 breaks only at newlines, so with wrap off the longest line has to fit
        // the box's width.
        Vec2 e = Measure(text, px, wrap ? box.x : 0, lineSpacing);
        if (e.x <= box.x + 0.5f && e.y <= box.y + 0.5f) return px;
    }
    // The minimum itself is not measured: from 36 to 24 the loop tries 36 down to 25.
    return minPx;
}

}  // namespace eng
