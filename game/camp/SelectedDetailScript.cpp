/*
 * Shows the chosen piece of equipment in one of two states: not made yet, with its cost lines and
 * a make button, or made, with a button to wear it or take it off. Init picks the state from the
 * player's equipment record. make() spends the materials, records the piece and switches the panel
 * to the second state without another Init. Wearing itself is left to the Action callback, which
 * gets the piece and a code.
 */
#include "game/camp/SelectedDetailScript.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camp/MakeMaterialScript.h"
#include "game/inhabitants/equipment/EquipmentBase.h"
#include "game/progress/ItemBase.h"
#include "game/progress/Local.h"
#include "game/progress/SaveStore.h"
#include "game/state/GameManager.h"

namespace {
// Gives the stored record itself, so make() can raise its level in place; null when the player has
// no record for the key.
EquipmentModel* RecordOf(const std::string& key) {
    for (auto& m : GameManager::Instance().Equipments.List())
        if (m.EquipmentKey == key) return &m;
    return nullptr;
}

std::string EquipLabel(bool worn) { return Local::GetUILocal(worn ? UIText::UnsetEquipment : UIText::SetEquipment); }

void SetShown(eng::Component* c, bool on) {
    if (c) c->SetActive(on);
}
}  // namespace

const EquipmentBase* SelectedDetailScript::EquipmentComponent() const {
    return Equipment ? Equipment->Get<EquipmentBase>() : nullptr;
}

void SelectedDetailScript::Init(EquipmentTemplate equipment,
                                std::function<void(const EquipmentTemplate&, int)> action) {
    Equipment = std::move(equipment);
    Action = std::move(action);
    const EquipmentBase* piece = EquipmentComponent();
    if (!piece) return;
    const EquipmentModel* record = RecordOf(piece->EquipmentKey);
    if (auto* t = baseInfo.Get()) t->SetText(piece->GetBasicDesc());
    // No record and a record at level 0 mean the same here: the piece has still to be made.
    if (!record || record->EquipmentLevel == 0) {
        SetShown(btnEquipment.Get(), false);
        SetShown(baseCheck.Get(), false);
        // Starts as true, so a piece without cost entries can be made at once.
        bool covered = true;
        int line = 0;
        for (const auto& entry : piece->BasicMaterials) {
            if (!makeMaterialPrefab.tpl) break;
            auto* obj = eng::GameObject::Instantiate(*makeMaterialPrefab.tpl, baseMakeMaterialContainer.Get());
            obj->name = "Material" + std::to_string(++line);
            obj->transform().SetLocalScale({1, 1, 1});
            if (auto* m = obj->GetComponent<MakeMaterialScript>()) {
                m->Init(entry);
                // RefreshStatus stands on the left so that it runs for each line. The other way
                // round, && would skip it after the first short material and the later lines would
                // miss their colour. One short line keeps covered false whatever follows.
                covered = m->RefreshStatus() && covered;
            }
        }
        if (auto* b = btnMake.Get()) {
            b->SetInteractable(covered);
            // make() does not count the materials again; it relies on being reachable only when
            // the cost is covered.
            if (covered) {
                b->AddListener([this] { make(); }, this);
            }
        }
        return;
    }
    const auto& worn = GameManager::Instance().Equipments;
    const std::string& key = piece->EquipmentKey;
    // A piece is worn when its key is in one of the four slots.
    HasEquped = key == worn.Weapon || key == worn.Shield || key == worn.Armor || key == worn.Helmet;
    if (auto* t = btnEquipmentTxt.Get()) t->SetText(EquipLabel(HasEquped));
    WireEquipButton();
    SetShown(btnMake.Get(), false);
    SetShown(baseCheck.Get(), record->EquipmentLevel > 0);
}

void SelectedDetailScript::WireEquipButton() {
    auto* b = btnEquipment.Get();
    if (!b) return;
    // Both Init and make() come through here. Clearing first keeps a single listener; with two,
    // one tap would flip HasEquped twice and end where it began.
    b->RemoveAllListeners();
    b->AddListener([this] { SetEquip(); }, this);
}

// Flips the state and the label first, then reports the new state: a piece that was not worn sends
// Wear, a worn one sends TakeOff.
void SelectedDetailScript::SetEquip() {
    HasEquped = !HasEquped;
    if (auto* t = btnEquipmentTxt.Get()) t->SetText(EquipLabel(HasEquped));
    if (Action) Action(Equipment, HasEquped ? Wear : TakeOff);
}

void SelectedDetailScript::make() {
    const EquipmentBase* piece = EquipmentComponent();
    if (!piece) return;
    auto& gm = GameManager::Instance();
    // Opened before the first material is taken and committed after the equipment is saved, so
    // that price and piece belong to one save.
    SaveAction action;
    for (const auto& entry : piece->BasicMaterials)
        if (const ItemBase* material = entry.Material()) gm.ConsumeMaterial(material->ItemKey, entry.num);
    // A record at level 0 is raised to 1 instead of adding a second one with the same key, since
    // RecordOf finds only the first.
    if (auto* record = RecordOf(piece->EquipmentKey)) {
        record->EquipmentLevel = 1;
    } else {
        EquipmentModel made;
        made.EquipmentKey = piece->EquipmentKey;
        made.EquipmentLevel = 1;
        made.ActiveNum = 0;
        gm.Equipments.List().push_back(std::move(made));
    }
    gm.SaveEquipments();
    action.Commit();
    // From here the panel changes from cost to wear button by hand, matching what Init shows for a
    // made piece.
    SetShown(btnMake.Get(), false);
    if (auto* c = baseMakeMaterialContainer.Get()) c->SetActive(false);
    SetShown(baseCheck.Get(), true);
    // A new piece is not worn yet. HasEquped is true by default, so without this the first tap
    // would send TakeOff.
    HasEquped = false;
    if (auto* t = btnEquipmentTxt.Get()) t->SetText(EquipLabel(false));
    WireEquipButton();
    SetShown(btnEquipment.Get(), true);
}

void SelectedDetailScript::Fields(eng::FieldIO& io) {
    io("makeMaterialPrefab", makeMaterialPrefab)("baseMakeMaterialContainer", baseMakeMaterialContainer)(
        "btnMake", btnMake)("baseCheck", baseCheck)("baseInfo", baseInfo)("btnEquipment", btnEquipment)(
        "btnEquipmentTxt", btnEquipmentTxt);
}

LIUYAN_COMPONENT(SelectedDetailScript)
