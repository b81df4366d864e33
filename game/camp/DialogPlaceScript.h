#pragma once
#include "engine/assets/Resources.h"
#include "engine/core/Bind.h"
#include "game/camp/BuildingPlaceBase.h"

// A building place whose tap opens its building's dialog, a `Dialog` with
// `Init(close)`. `RefreshHp`: closing the dialog shows the hearts anew (the
// dialog may have healed or equipped the hero).
template <class Dialog, bool RefreshHp>
class DialogPlaceScript : public BuildingPlaceBase {
public:
    eng::TemplateRef<Dialog> dialogPrefab;
    eng::Ref<eng::GameObject> dialog;

    void Close() { CloseDialog(dialog, RefreshHp); }

    void Fields(eng::FieldIO& io) override {
        BuildingPlaceBase::Fields(io);
        io("dialogPrefab", dialogPrefab);
    }

protected:
    void Select() override {
        // The dialog may outlive the place; its close does nothing then.
        OpenDialog(dialogPrefab, dialog, [this](Dialog& d) { d.Init(eng::Bind(this, &DialogPlaceScript::Close)); });
    }
};
