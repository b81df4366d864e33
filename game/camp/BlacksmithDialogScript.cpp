/*
 * Fills the blacksmith dialog with a cell for each usable weapon or shield blueprint held, and
 * wears or takes off the piece of the selected one. Init builds the cells, draws the worn pieces
 * and wires the close button. A selected cell reaches SelectEquipment, which rebuilds the detail
 * panel. The panel's action comes back to detailAction, which changes the equipment record in
 * GameManager, redraws from it and saves.
 */
#include "game/camp/BlacksmithDialogScript.h"

#include <string>

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/camp/SelectEquipmentScript.h"
#include "game/camp/SelectedDetailScript.h"
#include "game/common/AnimationHelper.h"
#include "game/inhabitants/equipment/EquipmentBase.h"
#include "game/items/EquipmentBlueprintItem.h"
#include "game/state/GameManager.h"

namespace {
// Turns an empty slot into null, so callers test one pointer instead of the template and then its
// component.
const EquipmentBase* PieceOf(const std::shared_ptr<const eng::Template>& tpl) {
    return tpl ? tpl->Get<EquipmentBase>() : nullptr;
}

// Hides the icon when no piece is worn. Otherwise the rectangle follows the piece's
// ShowSpriteSize: a size of 2 by 3 becomes 2 and 3 times SizeUnit.
void ShowIcon(eng::Image* icon, const std::shared_ptr<const eng::Template>& worn) {
    if (!icon) return;
    const EquipmentBase* piece = PieceOf(worn);
    icon->SetActive(piece != nullptr);
    if (!piece) return;
    icon->SetSprite(piece->Icon());
    if (auto* rect = icon->GetComponent<eng::UIRect>())
        rect->SetSize({piece->ShowSpriteSize.x * SelectEquipmentScript::SizeUnit,
                       piece->ShowSpriteSize.y * SelectEquipmentScript::SizeUnit});
}
}  // namespace

void BlacksmithDialogScript::Init(std::function<void()> closeaction) {
    closeAction = std::move(closeaction);
    loadEquipment();
    LoadRenderer();
    if (auto* b = btnClose.Get()) {
        b->AddListener([this] { Close(); }, this);
    }
    LoadSkill();
}

// Needs a loaded equipmentPrefab, which it dereferences untested; loadEquipment returns early when
// the template is missing.
eng::GameObject* BlacksmithDialogScript::MakeCell(int index) {
    auto* obj = eng::GameObject::Instantiate(*equipmentPrefab.tpl, equipmentContainer.Get());
    // Stable names for automation: Cell1, Cell2, ...
    obj->name = "Cell" + std::to_string(index);
    obj->transform().SetLocalScale({1, 1, 1});
    return obj;
}

void BlacksmithDialogScript::loadEquipment() {
    if (!equipmentPrefab.tpl) return;
    auto onSelect = eng::Bind(this, &BlacksmithDialogScript::SelectEquipment);
    for (auto& held : GameManager::Instance().PlayerItems) {
        if (!held.Item) continue;
        if (held.Item->ItemType != ItemType::WeaponBlueprint && held.Item->ItemType != ItemType::ShieldBlueprint)
            continue;
        // The ItemType tag does not prove the class, so an item that fails the cast gets no cell.
        auto blueprint = std::dynamic_pointer_cast<const EquipmentBlueprintItem>(held.Item);
        if (!blueprint) continue;
        auto* cell = MakeCell(static_cast<int>(equipmentList.size()) + 1)->GetComponent<SelectEquipmentScript>();
        if (!cell) continue;
        cell->Init(blueprint, onSelect);
        equipmentList.emplace_back(cell);
    }
    // This must come before the padding below. With no blueprint held the list is still empty
    // here, so an empty cell is not preselected.
    if (!equipmentList.empty() && equipmentList.front()) {
        auto* first = equipmentList.front().Get();
        first->Select(false);
        SelectEquipment(first);
        selected = first;
    }
    // Tops the list up to MinCells. With one blueprint held, i runs from 1 to 3 and makes Cell2,
    // Cell3 and Cell4; with four or more the loop does nothing.
    for (int i = static_cast<int>(equipmentList.size()); i < MinCells; ++i) {
        auto* cell = MakeCell(i + 1)->GetComponent<SelectEquipmentScript>();
        if (!cell) continue;
        cell->Init(nullptr, onSelect);
        equipmentList.emplace_back(cell);
    }
}

// An empty slot leaves its image untouched; the default sprites are set only when detailAction
// takes a piece off.
void BlacksmithDialogScript::LoadRenderer() {
    const auto& worn = GameManager::Instance().Equipments;
    if (const auto* w = PieceOf(worn.WeaponModel); w && weaponRenderer) weaponRenderer->SetSprite(w->ShowSprite);
    if (const auto* s = PieceOf(worn.ShieldModel); s && shieldRenderer) shieldRenderer->SetSprite(s->ShowSprite);
}

void BlacksmithDialogScript::LoadSkill() {
    const auto& worn = GameManager::Instance().Equipments;
    ShowIcon(WeaponIcon.Get(), worn.WeaponModel);
    ShowIcon(ShieldIcon.Get(), worn.ShieldModel);
}

void BlacksmithDialogScript::Close() {
    if (!canOperate) return;
    // Lowered before the callback runs, so a second tap does not call closeAction again.
    canOperate = false;
    if (closeAction) closeAction();
}

void BlacksmithDialogScript::SelectEquipment(SelectEquipmentScript* cell) {
    if (!cell) return;
    for (auto& other : equipmentList)
        if (other && other.Get() != cell) other->UnSelect();
    auto* container = selectedContainer.Get();
    if (container) AnimationHelper::ClearChildren(&container->transform());
    // An empty cell stops here, after the old detail was cleared, so selecting it leaves the panel
    // empty instead of showing the previous piece.
    if (!selectedDetailPrefab.tpl || !cell->Blueprint()) return;
    auto* obj = eng::GameObject::Instantiate(*selectedDetailPrefab.tpl, container);
    obj->name = "Detail";
    obj->transform().SetLocalScale({1, 1, 1});
    obj->transform().SetLocalPosition({0, 0, 0});
    if (auto* detail = obj->GetComponent<SelectedDetailScript>()) {
        detail->Init(cell->Blueprint()->Equipment.tpl, eng::Bind(this, &BlacksmithDialogScript::detailAction));
    }
}

// Wear puts the piece on, and any other action type takes it off. The slot's key and model must
// change together: the key becomes empty when the model becomes null. A piece that is neither
// weapon nor shield changes no slot.
void BlacksmithDialogScript::detailAction(const EquipmentTemplate& equipment, int actionType) {
    const EquipmentBase* piece = PieceOf(equipment);
    if (!piece) return;
    auto& gm = GameManager::Instance();
    auto& record = gm.Equipments;
    bool wear = actionType == SelectedDetailScript::Wear;
    if (piece->EquipmentType == ItemType::Weapon) {
        if (auto* r = weaponRenderer.Get()) r->SetSprite(wear ? piece->ShowSprite : defaultWeapon);
        record.Weapon = wear ? piece->EquipmentKey : "";
        record.WeaponModel = wear ? equipment : nullptr;
    } else if (piece->EquipmentType == ItemType::Shield) {
        if (auto* r = shieldRenderer.Get()) r->SetSprite(wear ? piece->ShowSprite : defaultShield);
        record.Shield = wear ? piece->EquipmentKey : "";
        record.ShieldModel = wear ? equipment : nullptr;
    }
    for (auto& cell : equipmentList)
        if (cell) cell->RefreshCheck();
    // LoadSkill reads the worn models back from the record, so the slot has to be updated before
    // this call.
    LoadSkill();
    gm.SaveEquipments();
}

void BlacksmithDialogScript::Fields(eng::FieldIO& io) {
    // The cells, the selection and the close callback are not listed, as they are made while the
    // dialog runs.
    io("equipmentPrefab", equipmentPrefab)("equipmentContainer", equipmentContainer)(
        "selectedContainer", selectedContainer)("selectedDetailPrefab", selectedDetailPrefab)("btnClose", btnClose)(
        "weaponRenderer", weaponRenderer)("shieldRenderer", shieldRenderer)("defaultWeapon", defaultWeapon)(
        "defaultShield", defaultShield)("WeaponIcon", WeaponIcon)("ShieldIcon", ShieldIcon);
}

LIUYAN_COMPONENT(BlacksmithDialogScript)
