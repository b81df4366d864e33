#pragma once
#include "game/camp/BuildingPlaceBase.h"

class CabinDialogScript;

// The cabin's place; a tap opens the cabin dialog.
class CabinplaceScript : public BuildingPlaceBase {
public:
    eng::TemplateRef<CabinDialogScript> dialogPrefab;
    eng::Ref<eng::GameObject> dialog;

    void Close();

    void Fields(eng::FieldIO& io) override;

protected:
    void Select() override;
};
