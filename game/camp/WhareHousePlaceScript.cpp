#include "game/camp/WhareHousePlaceScript.h"

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/camp/WarehouseDialogScript.h"

void WhareHousePlaceScript::Select() {
    // The dialog may outlive the place; its close does nothing then.
    OpenDialog(dialogPrefab, dialog, [this](eng::GameObject* obj) {
        if (auto* d = obj->GetComponent<WarehouseDialogScript>())
            d->Init(eng::Bind(this, &WhareHousePlaceScript::Close));
    });
}

void WhareHousePlaceScript::Init() { WireSelect(); }

void WhareHousePlaceScript::Close() { CloseDialog(dialog, false); }

void WhareHousePlaceScript::Fields(eng::FieldIO& io) {
    BuildingPlaceBase::Fields(io);
    io("dialogPrefab", dialogPrefab);
}

LIUYAN_COMPONENT(WhareHousePlaceScript)
