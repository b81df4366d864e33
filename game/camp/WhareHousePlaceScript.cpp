#include "game/camp/WhareHousePlaceScript.h"

#include "engine/core/GameObject.h"
#include "game/camp/WarehouseDialogScript.h"

void WhareHousePlaceScript::Select() {
    eng::Ref<WhareHousePlaceScript> self(this);
    OpenDialog(dialogPrefab, dialog, [self](eng::GameObject* obj) {
        if (auto* d = obj->GetComponent<WarehouseDialogScript>())
            d->Init([self] {
                if (self) self->Close();
            });
    });
}

void WhareHousePlaceScript::Init() { WireSelect(); }

void WhareHousePlaceScript::Close() { CloseDialog(dialog, false); }

void WhareHousePlaceScript::Fields(eng::FieldIO& io) {
    BuildingPlaceBase::Fields(io);
    io("dialogPrefab", dialogPrefab);
}

LIUYAN_COMPONENT(WhareHousePlaceScript)
