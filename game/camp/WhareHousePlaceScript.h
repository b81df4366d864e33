#pragma once
#include "game/camp/BuildingPlaceBase.h"

class WarehouseDialogScript;

// The warehouse's place; a tap opens the warehouse dialog.
class WhareHousePlaceScript : public BuildingPlaceBase {
public:
    eng::TemplateRef<WarehouseDialogScript> dialogPrefab;
    eng::Ref<eng::GameObject> dialog;

    void Close();

    void Fields(eng::FieldIO& io) override;

protected:
    // The warehouse counts as always built: its looks stay as placed.
    void Init() override;
    void Select() override;
};
