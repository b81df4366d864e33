#pragma once
#include "game/camp/BuildingPlaceBase.h"

// The warehouse's place; a tap opens the warehouse dialog.
class WhareHousePlaceScript : public BuildingPlaceBase {
public:
    // WarehouseDialogScript template.
    eng::TemplateRef dialogPrefab;
    eng::Ref<eng::GameObject> dialog;

    void Close();

    void Fields(eng::FieldIO& io) override;

protected:
    // The warehouse counts as always built: its looks stay as placed.
    void Init() override;
    void Select() override;
};
