/*
 * Lists the materials the player holds, one cell for each held entry, or shows a text when there
 * are none. Init stores the close callback, fills the list and connects the close button. The
 * cells are filled once and do not follow later changes of the held items.
 */
#include "game/camp/WarehouseDialogScript.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/camp/WarehouseItemScript.h"
#include "game/progress/ItemBase.h"
#include "game/progress/Local.h"
#include "game/state/GameManager.h"

void WarehouseDialogScript::Init(std::function<void()> closeaction) {
    closeAction = std::move(closeaction);
    LoadItem();
    if (auto* b = btnClose.Get()) {
        b->AddListener([this] { Close(); }, this);
    }
}

void WarehouseDialogScript::LoadItem() {
    if (!itemPrefab.tpl) return;
    bool any = false;
    for (auto& held : GameManager::Instance().PlayerItems) {
        // Blueprints and other kinds share the same list of held items, so the type is checked
        // here.
        if (!held.Item || held.Item->ItemType != ItemType::Material) continue;
        // Set by the entry itself and not by its count, so a held material with a Num of 0 still
        // hides the empty text.
        any = true;
        auto* obj = eng::GameObject::Instantiate(*itemPrefab.tpl, itemContainer.Get());
        obj->name = held.Item->ItemKey;
        obj->transform().SetLocalScale({1, 1, 1});
        if (auto* cell = obj->GetComponent<WarehouseItemScript>()) cell->Init(*held.Item, held.Num);
    }
    // An empty warehouse says how materials are won.
    if (auto* t = emptyText.Get()) {
        t->SetText(Local::GetUILocal(UIText::WarehouseEmpty));
        t->SetActive(!any);
    }
}

void WarehouseDialogScript::Close() {
    // The dialog does not hide itself; closing is up to the callback given to Init, and without
    // one nothing happens.
    if (closeAction) closeAction();
}

void WarehouseDialogScript::Fields(eng::FieldIO& io) {
    io("itemPrefab", itemPrefab)("itemContainer", itemContainer)("btnClose", btnClose)("emptyText", emptyText);
}

LIUYAN_COMPONENT(WarehouseDialogScript)
