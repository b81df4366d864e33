#pragma once

namespace eng {

enum class EaseType {
    Linear,
    OutQuad,
    InQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

// Pure remapping of t in [0, 1]; exactly 0 at 0 and 1 at 1.
float Ease(EaseType type, float t);

}  // namespace eng
