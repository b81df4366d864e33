#pragma once
#include "game/camp/DialogPlaceScript.h"

class WarehouseDialogScript;

// The warehouse's place; a tap opens the warehouse dialog.
class WhareHousePlaceScript : public DialogPlaceScript<WarehouseDialogScript, false> {
protected:
    // The warehouse counts as always built: its looks stay as placed.
    void Init() override;
};
