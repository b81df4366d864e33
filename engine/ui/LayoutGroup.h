#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class UIRect;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    void Fields(FieldIO& io);
};

// Places the active children (those with a UIRect) of its object in order,
// every frame, inside its own rectangle less the padding. The children keep
// their sizes (a grid gives them its cell size); their scale is not counted.
class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Lays the children out now.
    virtual void Apply() = 0;
    void Update() override { Apply(); }

protected:
    // The active children with a rectangle, in a list kept between frames
    // (layouts run every frame).
    const std::vector<UIRect*>& LaidOutChildren() const;
    // The area inside the padding, in local units (the pivot at the origin).
    Rect Content() const;
    // Moves a child so that its rectangle's bottom-left corner is at `corner`.
    static void PlaceCorner(UIRect& child, Vec2 corner);
    // One row (horizontal) or one column, for the two linear groups.
    void ApplyLine(bool horizontal, float spacing);
    void LayoutFields(FieldIO& io);

private:
    mutable std::vector<UIRect*> kids_;
};

}  // namespace eng
