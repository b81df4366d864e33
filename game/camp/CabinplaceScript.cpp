#include "game/camp/CabinplaceScript.h"

#include "engine/core/GameObject.h"
#include "game/camp/CabinDialogScript.h"

void CabinplaceScript::Select() {
    eng::Ref<CabinplaceScript> self(this);
    OpenDialog(dialogPrefab, dialog, [self](eng::GameObject* obj) {
        if (auto* d = obj->GetComponent<CabinDialogScript>())
            d->Init([self] {
                if (self) self->Close();
            });
    });
}

void CabinplaceScript::Close() { CloseDialog(dialog, true); }

void CabinplaceScript::Fields(eng::FieldIO& io) {
    BuildingPlaceBase::Fields(io);
    io("dialogPrefab", dialogPrefab);
}

LIUYAN_COMPONENT(CabinplaceScript)
