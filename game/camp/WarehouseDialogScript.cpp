#include "game/camp/WarehouseDialogScript.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Button.h"
#include "game/camp/WarehouseItemScript.h"
#include "game/progress/ItemBase.h"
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
    for (auto& held : GameManager::Instance().PlayerItems) {
        if (!held.Item || held.Item->ItemType != ItemType::Material) continue;
        auto* obj = eng::GameObject::Instantiate(*itemPrefab.tpl, itemContainer.Get());
        obj->name = held.Item->ItemKey;
        obj->transform().SetLocalScale({1, 1, 1});
        if (auto* cell = obj->GetComponent<WarehouseItemScript>()) cell->Init(*held.Item, held.Num);
    }
}

void WarehouseDialogScript::Close() {
    if (closeAction) closeAction();
}

void WarehouseDialogScript::Fields(eng::FieldIO& io) {
    io("itemPrefab", itemPrefab)("itemContainer", itemContainer)("btnClose", btnClose);
}

LIUYAN_COMPONENT(WarehouseDialogScript)
