/*
 * Adds the row's spacing to the shared layout fields; ApplyLine does the placing.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace eng {

void HorizontalLayoutGroup::Fields(FieldIO& io) {
    LayoutFields(io);
    io("spacing", spacing);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, HorizontalLayoutGroup)
