#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in a column, top to bottom, `spacing` apart.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

    void Apply() override { ApplyLine(false, spacing); }
    void Fields(FieldIO& io) override;
};

}  // namespace eng
