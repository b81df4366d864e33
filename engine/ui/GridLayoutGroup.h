#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in cells of `cellSize`, rows filled left to right from the top.
// `constraintCount` fixes the number of columns; 0 fits as many as the width
// allows. The block of cells is aligned by `childAlignment`.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int constraintCount = 0;

    int Columns(size_t childCount) const;
    void Apply() override;
    void Fields(FieldIO& io) override;
};

}  // namespace eng
