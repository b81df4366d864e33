/*
 * Registers the row and column forms of one template as components.
 */
#include "engine/ui/LineLayoutGroup.h"

#include "engine/core/ComponentRegistry.h"

LIUYAN_COMPONENT_NS(::eng::, HorizontalLayoutGroup)
LIUYAN_COMPONENT_NS(::eng::, VerticalLayoutGroup)
