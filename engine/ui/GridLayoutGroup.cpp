/*
 * Places children in equal cells, filling a row before starting the one below. Apply takes the
 * column count from Columns, aligns the whole block inside the content area, then sets each
 * child's size and corner.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UIRect.h"

namespace eng {

int GridLayoutGroup::Columns(size_t childCount) const {
    int n = static_cast<int>(childCount);
    if (constraintCount > 0) return std::min(constraintCount, std::max(n, 1));
    float step = cellSize.x + spacing.x;
    // The last column needs no gap after it, so one spacing is added to the width: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addend keeps rounding from losing
    // a column.
    int fit = step > 0 ? static_cast<int>(std::floor((Content().w + spacing.x) / step + 1e-4f)) : n;
    return std::clamp(fit, 1, std::max(n, 1));
}

void GridLayoutGroup::Apply() {
    const auto& kids = LaidOutChildren();
    if (kids.empty()) return;
    Rect c = Content();
    int cols = Columns(kids.size());
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    int rows = (static_cast<int>(kids.size()) + cols - 1) / cols;
    float w = cols * cellSize.x + (cols - 1) * spacing.x;
    float h = rows * cellSize.y + (rows - 1) * spacing.y;
    int ax = AnchorX(childAlignment), ay = AnchorY(childAlignment);
    float left = ax < 0 ? c.x : ax == 0 ? c.x + (c.w - w) / 2 : c.x + c.w - w;
    float top = ay > 0 ? c.y + c.h : ay == 0 ? c.y + (c.h + h) / 2 : c.y + h;
    for (size_t i = 0; i < kids.size(); ++i) {
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        kids[i]->size = cellSize;
        PlaceCorner(*kids[i], {left + col * (cellSize.x + spacing.x), top - (row + 1) * cellSize.y - row * spacing.y});
    }
}

void GridLayoutGroup::Fields(FieldIO& io) {
    LayoutFields(io);
    io("cellSize", cellSize)("spacing", spacing)("constraintCount", constraintCount);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, GridLayoutGroup)
