#pragma once
#include "engine/core/Component.h"

namespace eng {

class Canvas;

// The rectangle of a UI element, in canvas units (1080 x 1920 reference
// units on a screen-space canvas). The object's transform holds its place:
// the local position is where its pivot sits relative to the parent's pivot,
// so tweens, layout groups and "position" in templates all move it.
class UIRect : public Component {
public:
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};  // normalised, (0.5, 0.5) is the centre

    void SetSize(Vec2 s) { size = s; }
    // The rectangle in the object's own local units, the pivot at the origin.
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

    // The pivot's place relative to the centre of the parent's rectangle.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    // The canvas this element belongs to (its own, or the nearest above).
    Canvas* canvas() const;
    // The pivot on the reference screen (origin bottom-left).
    Vec2 ScreenPosition() const;
    // A point of the element's own local units on the reference screen.
    Vec2 LocalToScreen(Vec2 local) const;
    // The element's rectangle on the reference screen, its corners mapped
    // through its canvas (what a finger can touch, what covers what).
    Rect ScreenRect() const;
    void SetScreenPosition(Vec2 screen);
    // Puts the pivot over a world point as the main camera shows it (damage
    // numbers, status plates over board objects).
    void PlaceOverWorldPoint(Vec3 world);

    void Fields(FieldIO& io) override;
};

}  // namespace eng
