/*
 * Turns a component's sprite, colour and transform into one quad command for the render list.
 * Submit asks WorldCorners for the quad, which sizes it with DrawSize around the sprite's pivot
 * and then applies the world transform.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/render/Affine2.h"

namespace eng {

void SpriteRenderer::SetSprite(const std::string& path) {
    sprite = path.empty() ? nullptr : Sprite::Load(path);
    if (!sprite && !path.empty()) Log::Error("no picture '" + path + "'");
}

Vec2 SpriteRenderer::DrawSize() const {
    // Used whole as soon as either part is positive. At (0, 0) a 200 x 100 pixel picture gives 2 x
    // 1 units.
    if (size.x > 0 || size.y > 0) return size;
    return sprite ? sprite->WorldSize() : Vec2{0, 0};
}

void SpriteRenderer::WorldCorners(Vec2 out[4]) const {
    Vec2 s = DrawSize();
    Vec2 pv = sprite ? sprite->pivot() : Vec2{0.5f, 0.5f};
    // The pivot lands on the local origin: size 2 x 1 with a centred pivot spans -1..1 and
    // -0.5..0.5.
    float x0 = -pv.x * s.x, y0 = -pv.y * s.y, x1 = x0 + s.x, y1 = y0 + s.y;
    Affine2 m = Affine2::World(transform());
    out[0] = m.Apply({x0, y0});
    out[1] = m.Apply({x1, y0});
    out[2] = m.Apply({x1, y1});
    out[3] = m.Apply({x0, y1});
}

void SpriteRenderer::Submit(RenderList& list) {
    if (!sprite || color.a <= 0 || list.raycastOnly) return;
    DrawCmd cmd;
    cmd.kind = DrawCmd::Kind::Quad;
    cmd.sortingLayer = SortingLayers::IndexOf(sortingLayer);
    cmd.order = sortingOrder;
    cmd.sprite = sprite;
    cmd.color = color;
    // Flips travel as flags; the corners stay unflipped.
    cmd.flipX = flipX;
    cmd.flipY = flipY;
    cmd.source = this;
    WorldCorners(cmd.corners);
    list.Add(std::move(cmd));
}

void SpriteRenderer::Fields(FieldIO& io) {
    io("sprite", sprite)("color", color)("flipX", flipX)("flipY", flipY);
    io("sortingLayer", sortingLayer)("sortingOrder", sortingOrder)("size", size);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, SpriteRenderer)
