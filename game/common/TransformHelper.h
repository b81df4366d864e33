#pragma once
#include "engine/core/Math.h"

class TransformHelper {
public:
    // `vt` moved by a uniform random amount in [-xshift, xshift] and [-yshift, yshift].
    static eng::Vec3 Shift(eng::Vec3 vt, float xshift, float yshift);
};
