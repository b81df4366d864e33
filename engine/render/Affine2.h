#pragma once
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. Drawing code
// composes these down the hierarchy instead of asking every corner of every
// picture for its world position.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This map after `o`.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 Inverse() const {
        float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Length of the mapped unit y vector: how much text heights grow.
    float ScaleY() const { return std::sqrt(c * c + d * d); }

    static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Scale, then rotate, then move: the order Transform uses.
    static Affine2 Local(const Transform& t) {
        Vec3 s = t.localScale(), p = t.localPosition();
        float r = t.localRotation() * kPi / 180.f;
        float cs = r == 0 ? 1.f : std::cos(r), sn = r == 0 ? 0.f : std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
    }
    static Affine2 World(const Transform& t) {
        Affine2 m = Local(t);
        for (const Transform* p = t.parent(); p; p = p->parent()) m = Local(*p) * m;
        return m;
    }
};

}  // namespace eng
