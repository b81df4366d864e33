/*
 * Hooks up the place's selection and does no other setup.
 */
#include "game/camp/WhareHousePlaceScript.h"

#include "engine/core/ComponentRegistry.h"
#include "game/camp/WarehouseDialogScript.h"

void WhareHousePlaceScript::Init() { WireSelect(); }

LIUYAN_COMPONENT(WhareHousePlaceScript)
