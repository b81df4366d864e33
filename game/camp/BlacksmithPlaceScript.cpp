#include "game/camp/BlacksmithPlaceScript.h"

#include "engine/core/GameObject.h"
#include "game/camp/BlacksmithDialogScript.h"

void BlacksmithPlaceScript::Select() {
    eng::Ref<BlacksmithPlaceScript> self(this);
    OpenDialog(dialogPrefab, dialog, [self](eng::GameObject* obj) {
        if (auto* d = obj->GetComponent<BlacksmithDialogScript>())
            d->Init([self] {
                if (self) self->Close();
            });
    });
}

void BlacksmithPlaceScript::Close() { CloseDialog(dialog, true); }

void BlacksmithPlaceScript::Fields(eng::FieldIO& io) {
    BuildingPlaceBase::Fields(io);
    io("dialogPrefab", dialogPrefab);
}

LIUYAN_COMPONENT(BlacksmithPlaceScript)
