#pragma once
#include "engine/core/Component.h"
#include "engine/render/Affine2.h"
#include "engine/render/RenderList.h"

namespace eng {

// Where a canvas is drawing while it walks its tree.
struct UIDrawContext {
    RenderList& list;
    Affine2 matrix;  // the element's local units to the command's units
    bool canvas = true;
    int sortingLayer = 0;
    int order = 0;
};

// A UI element that draws (images and texts). Its colour is what fades
// change; a button's look is a separate tint multiplied on top.
class Graphic : public Component, public ColorTarget {
public:
    Color color = Color::White();
    // Whether it catches touches (UI::RaycastAll).
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }
    void SetTint(const Color& c) { tint_ = c; }
    const Color& tint() const { return tint_; }
    Color DrawColor() const { return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a}; }

    virtual void Populate(const UIDrawContext& ctx) = 0;
    Graphic* AsGraphic() override { return this; }

protected:
    // The element's rectangle (its UIRect, else 100 x 100 about the pivot)
    // mapped into the command's units.
    void Corners(const UIDrawContext& ctx, Vec2 out[4]) const;
    DrawCmd BaseCommand(const UIDrawContext& ctx, DrawCmd::Kind kind) const;

private:
    Color tint_ = Color::White();
};

}  // namespace eng
