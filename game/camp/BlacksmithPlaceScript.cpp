#include "game/camp/BlacksmithPlaceScript.h"

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/camp/BlacksmithDialogScript.h"

void BlacksmithPlaceScript::Select() {
    // The dialog may outlive the place; its close does nothing then.
    OpenDialog(dialogPrefab, dialog, [this](eng::GameObject* obj) {
        if (auto* d = obj->GetComponent<BlacksmithDialogScript>())
            d->Init(eng::Bind(this, &BlacksmithPlaceScript::Close));
    });
}

void BlacksmithPlaceScript::Close() { CloseDialog(dialog, true); }

void BlacksmithPlaceScript::Fields(eng::FieldIO& io) {
    BuildingPlaceBase::Fields(io);
    io("dialogPrefab", dialogPrefab);
}

LIUYAN_COMPONENT(BlacksmithPlaceScript)
