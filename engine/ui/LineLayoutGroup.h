#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in a line, `spacing` apart: a row left to right
// (HorizontalLayoutGroup) or a column top to bottom (VerticalLayoutGroup).
template <bool Horizontal>
class LineLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

    void Apply() override { ApplyLine(Horizontal, spacing); }
    void Fields(FieldIO& io) override {
        LayoutFields(io);
        io("spacing", spacing);
    }
};

using HorizontalLayoutGroup = LineLayoutGroup<true>;
using VerticalLayoutGroup = LineLayoutGroup<false>;

}  // namespace eng
