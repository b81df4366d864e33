/*
 * Registers BlacksmithPlaceScript as a component; its behaviour comes from DialogPlaceScript.
 */
#include "game/camp/BlacksmithPlaceScript.h"

#include "engine/core/ComponentRegistry.h"
#include "game/camp/BlacksmithDialogScript.h"

LIUYAN_COMPONENT(BlacksmithPlaceScript)
