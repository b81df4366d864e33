/*
 * Evaluates easing curves in closed form, with no state, so one progress value can be asked for in
 * whatever order. Progress outside 0 to 1 is pinned first, then a switch picks the formula. The
 * back and elastic curves leave the 0 to 1 range on the way, so callers must accept such results.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace eng {

float Ease(EaseType type, float t) {
    // The pinned ends matter: the OutExpo formula alone would give 1 - 2^-10, about 0.999, at t =
    // 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
    constexpr float c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5f;
    switch (type) {
        case EaseType::Linear:
            return t;
        case EaseType::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case EaseType::InQuad:
            return t * t;
        // The InOut curves join two halves at 0.5: here 0.25 gives 0.125 and 0.75 gives 0.875.
        case EaseType::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case EaseType::InCubic:
            return t * t * t;
        case EaseType::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case EaseType::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case EaseType::InExpo:
            return std::pow(2.f, 10 * t - 10);
        case EaseType::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case EaseType::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        // Dips below zero first: t = 0.5 gives about -0.088.
        case EaseType::InBack:
            return c3 * t * t * t - c1 * t * t;
        case EaseType::OutBack:
            return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
        case EaseType::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        case EaseType::InElastic:
            return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        case EaseType::OutElastic:
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        case EaseType::InOutElastic:
            return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
    }
    return t;
}

}  // namespace eng
