#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in a row, left to right, `spacing` apart.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

    void Apply() override { ApplyLine(true, spacing); }
    void Fields(FieldIO& io) override;
};

}  // namespace eng
