/*
 * Fills in what draw commands of UI elements have in common: sorting, tinted colour, source,
 * raycast flag and corners. A subclass can start its Populate from BaseCommand.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UIRect.h"

namespace eng {

void Graphic::Corners(const UIDrawContext& ctx, Vec2 out[4]) const {
    auto* r = GetComponent<UIRect>();
    Rect lr = r ? r->LocalRect() : Rect{-50, -50, 100, 100};
    // Corners run round the rectangle, so 0 to 1 is the width edge and 0 to 3 the height edge.
    out[0] = ctx.matrix.Apply({lr.x, lr.y});
    out[1] = ctx.matrix.Apply({lr.x + lr.w, lr.y});
    out[2] = ctx.matrix.Apply({lr.x + lr.w, lr.y + lr.h});
    out[3] = ctx.matrix.Apply({lr.x, lr.y + lr.h});
}

DrawCmd Graphic::BaseCommand(const UIDrawContext& ctx, DrawCmd::Kind kind) const {
    DrawCmd cmd;
    cmd.kind = kind;
    cmd.canvas = ctx.canvas;
    cmd.sortingLayer = ctx.sortingLayer;
    cmd.order = ctx.order;
    cmd.color = DrawColor();
    cmd.source = this;
    cmd.raycastTarget = raycastTarget;
    Corners(ctx, cmd.corners);
    return cmd;
}

}  // namespace eng
