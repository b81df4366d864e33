/*
 * Supplies the measuring and placing that layout groups share. LaidOutChildren picks the children,
 * Content gives the padded area, and ApplyLine moves a cursor along a row or column and hands each
 * corner to PlaceCorner. Local y points up, so a column subtracts its cursor from the top edge.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRect.h"

namespace eng {

void Padding::Fields(FieldIO& io) { io("left", left)("right", right)("top", top)("bottom", bottom); }

const std::vector<UIRect*>& LayoutGroup::LaidOutChildren() const {
    // Each call refills the same member, so a list obtained earlier changes with it.
    kids_.clear();
    for (auto& ch : gameObject()->Children())
        if (ch->Alive() && ch->activeSelf())
            if (auto* r = ch->GetComponent<UIRect>()) kids_.push_back(r);
    return kids_;
}

Rect LayoutGroup::Content() const {
    auto* own = GetComponent<UIRect>();
    Rect r = own ? own->LocalRect() : Rect{};
    return {r.x + padding.left, r.y + padding.bottom, r.w - padding.left - padding.right,
            r.h - padding.top - padding.bottom};
}

void LayoutGroup::PlaceCorner(UIRect& child, Vec2 corner) {
    auto& t = child.transform();
    // A child's position is that of its pivot: corner 20, size 100 and pivot 0.5 give 70.
    t.SetLocalPosition(
        {corner.x + child.pivot.x * child.size.x, corner.y + child.pivot.y * child.size.y, t.localPosition().z});
}

void LayoutGroup::ApplyLine(bool horizontal, float spacing) {
    const auto& kids = LaidOutChildren();
    // Also keeps size() - 1 below from wrapping round on an empty list.
    if (kids.empty()) return;
    Rect c = Content();
    float length = spacing * static_cast<float>(kids.size() - 1);
    for (auto* k : kids) length += horizontal ? k->size.x : k->size.y;
    int ax = AnchorX(childAlignment), ay = AnchorY(childAlignment);
    // Where the run starts along its axis, and how each child sits across it.
    float room = (horizontal ? c.w : c.h) - length;
    int along = horizontal ? ax : -ay;  // a column runs downwards from the top
    float start = along < 0 ? 0 : along == 0 ? room / 2 : room;
    float cursor = start;
    for (auto* k : kids) {
        Vec2 s = k->size;
        Vec2 corner;
        if (horizontal) {
            float y = ay < 0 ? c.y : ay == 0 ? c.y + (c.h - s.y) / 2 : c.y + c.h - s.y;
            corner = {c.x + cursor, y};
            cursor += s.x + spacing;
        } else {
            float x = ax < 0 ? c.x : ax == 0 ? c.x + (c.w - s.x) / 2 : c.x + c.w - s.x;
            corner = {x, c.y + c.h - cursor - s.y};
            cursor += s.y + spacing;
        }
        PlaceCorner(*k, corner);
    }
}

void LayoutGroup::LayoutFields(FieldIO& io) { io("padding", padding)("childAlignment", childAlignment); }

}  // namespace eng
