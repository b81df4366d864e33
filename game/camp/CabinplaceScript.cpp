#include "game/camp/CabinplaceScript.h"

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/camp/CabinDialogScript.h"

void CabinplaceScript::Select() {
    // The dialog may outlive the place; its close does nothing then.
    OpenDialog(dialogPrefab, dialog, [this](eng::GameObject* obj) {
        if (auto* d = obj->GetComponent<CabinDialogScript>()) d->Init(eng::Bind(this, &CabinplaceScript::Close));
    });
}

void CabinplaceScript::Close() { CloseDialog(dialog, true); }

void CabinplaceScript::Fields(eng::FieldIO& io) {
    BuildingPlaceBase::Fields(io);
    io("dialogPrefab", dialogPrefab);
}

LIUYAN_COMPONENT(CabinplaceScript)
