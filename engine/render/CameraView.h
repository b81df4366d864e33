#pragma once
#include "engine/core/Math.h"
#include "engine/render/Screen.h"

namespace eng {

// What an orthographic camera sees, as plain numbers: the mapping between
// world units and the reference screen (1080 x 1920, origin bottom-left).
struct CameraView {
    Vec2 center{0, 0};
    float orthographicSize = 9.6f;  // half the visible height, world units
    Rect rect{0, 0, 1, 1};          // viewport, normalised to the screen
    Color background = Color::Black();

    float ViewportWidth() const { return rect.w * Screen::width; }
    float ViewportHeight() const { return rect.h * Screen::height; }
    float aspect() const { return ViewportHeight() > 0 ? ViewportWidth() / ViewportHeight() : 1.f; }
    // Screen units per world unit.
    float Scale() const { return orthographicSize > 0 ? ViewportHeight() / (2 * orthographicSize) : 1.f; }

    Vec2 WorldToScreenPoint(Vec2 w) const {
        float s = Scale();
        return {rect.x * Screen::width + ViewportWidth() * 0.5f + (w.x - center.x) * s,
                rect.y * Screen::height + ViewportHeight() * 0.5f + (w.y - center.y) * s};
    }
    Vec2 ScreenToWorldPoint(Vec2 p) const {
        float s = Scale();
        return {center.x + (p.x - rect.x * Screen::width - ViewportWidth() * 0.5f) / s,
                center.y + (p.y - rect.y * Screen::height - ViewportHeight() * 0.5f) / s};
    }
};

}  // namespace eng
