#pragma once
#include "game/camp/BuildingPlaceBase.h"

class BlacksmithDialogScript;

// The blacksmith's place; a tap opens the blacksmith dialog.
class BlacksmithPlaceScript : public BuildingPlaceBase {
public:
    eng::TemplateRef<BlacksmithDialogScript> dialogPrefab;
    eng::Ref<eng::GameObject> dialog;

    void Close();

    void Fields(eng::FieldIO& io) override;

protected:
    void Select() override;
};
