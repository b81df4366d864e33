#include "engine/ui/LineLayoutGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

LIUYAN_COMPONENT_NS(::eng::, HorizontalLayoutGroup)
LIUYAN_COMPONENT_NS(::eng::, VerticalLayoutGroup)
