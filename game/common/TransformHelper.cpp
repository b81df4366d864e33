/*
 * Offsets x and y by separate random amounts and keeps z.
 */
#include "game/common/TransformHelper.h"

#include "engine/platform/Random.h"

eng::Vec3 TransformHelper::Shift(eng::Vec3 vt, float xshift, float yshift) {
    float dx = eng::Random::Range(-xshift, xshift);
    float dy = eng::Random::Range(-yshift, yshift);
    return {vt.x + dx, vt.y + dy, vt.z};
}
