#pragma once
#include "game/camp/BuildingPlaceBase.h"

// The blacksmith's place; a tap opens the blacksmith dialog.
class BlacksmithPlaceScript : public BuildingPlaceBase {
public:
    // BlacksmithDialogScript template.
    eng::TemplateRef dialogPrefab;
    eng::Ref<eng::GameObject> dialog;

    void Close();

    void Fields(eng::FieldIO& io) override;

protected:
    void Select() override;
};
