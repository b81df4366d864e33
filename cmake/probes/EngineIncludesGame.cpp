// Built against the engine's include root, which holds no game folder.
#include "game/common/Global.h"
