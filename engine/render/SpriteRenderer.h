#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/RenderList.h"
#include "engine/render/Sprite.h"

namespace eng {

// Draws a sprite at its object's transform, in world units (100 picture
// pixels per unit unless `size` overrides the drawn size).
class SpriteRenderer : public Component, public Renderable, public ColorTarget {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    // Drawn size in world units; (0, 0) keeps the picture's own size.
    Vec2 size{0, 0};

    void SetSprite(std::shared_ptr<const Sprite> s) { sprite = std::move(s); }
    // By resource path; a missing picture leaves none and is logged.
    void SetSprite(const std::string& path);
    // The size it is drawn at, in local units.
    Vec2 DrawSize() const;
    // The four corners in world units (bottom-left first, anticlockwise).
    void WorldCorners(Vec2 out[4]) const;

    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }
    Renderable* AsRenderable() override { return this; }
    void Submit(RenderList& list) override;
    void Fields(FieldIO& io) override;
};

}  // namespace eng
