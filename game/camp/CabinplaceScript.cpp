/*
 * Registers the component of the cabin's place; its behaviour comes from DialogPlaceScript in the
 * header.
 */
#include "game/camp/CabinplaceScript.h"

#include "engine/core/ComponentRegistry.h"
#include "game/camp/CabinDialogScript.h"

LIUYAN_COMPONENT(CabinplaceScript)
