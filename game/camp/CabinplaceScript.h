#pragma once
#include "game/camp/BuildingPlaceBase.h"

// The cabin's place; a tap opens the cabin dialog.
class CabinplaceScript : public BuildingPlaceBase {
public:
    // CabinDialogScript template.
    eng::TemplateRef dialogPrefab;
    eng::Ref<eng::GameObject> dialog;

    void Close();

    void Fields(eng::FieldIO& io) override;

protected:
    void Select() override;
};
