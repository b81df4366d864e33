// Built against the engine core's include root: the asset readers build on
// core, so this include must not be found.
#include "engine/assets/Resources.h"
