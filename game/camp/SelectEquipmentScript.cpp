/*
 * Drives one cell of the equipment list: its picture and name, the mark of a worn piece, and the
 * fades between selected and unselected. Init decides whether the cell is empty or can be tapped;
 * a tap selects the cell and then calls OnSelect with it. The cell does not know its neighbours,
 * so clearing an earlier selection through UnSelect is left to the code that owns the list.
 */
#include "game/camp/SelectEquipmentScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/common/ObjectAudioHelper.h"
#include "game/common/UIAnimationHelper.h"
#include "game/inhabitants/equipment/EquipmentBase.h"
#include "game/items/EquipmentBlueprintItem.h"
#include "game/state/GameManager.h"

namespace {
// Null both for an empty cell and for a blueprint whose template has no equipment component.
const EquipmentBase* EquipmentOf(const SelectEquipmentScript::BlueprintPtr& bp) {
    return bp ? bp->Equipment.Get<EquipmentBase>() : nullptr;
}
}  // namespace

void SelectEquipmentScript::Init(BlueprintPtr blueprint, std::function<void(SelectEquipmentScript*)> onselect) {
    blueprint_ = std::move(blueprint);
    OnSelect = std::move(onselect);
    const EquipmentBase* equipment = EquipmentOf(blueprint_);
    // An empty cell keeps its background but loses shadow, picture and name, and its button cannot
    // be pressed.
    if (!blueprint_) {
        if (auto* s = shadow.Get()) s->SetActive(false);
        if (auto* i = Icon.Get()) i->SetActive(false);
        if (auto* t = nameTxt.Get()) t->SetText("");
        if (auto* b = btnSelect.Get()) b->SetInteractable(false);
    } else {
        if (auto* t = nameTxt.Get()) t->SetText(equipment ? equipment->Name() : "");
        if (auto* b = btnSelect.Get()) {
            b->SetInteractable(true);
            b->AddListener([this] { OnSelectClick(); }, this);
        }
        if (auto* i = Icon.Get(); i && equipment) {
            i->SetSprite(equipment->Icon());
            // For example, a ShowSpriteSize of 2 by 1 gives 3 * 2 * 32 = 192 by 3 * 1 * 32 = 96
            // canvas units.
            if (auto* rect = i->GetComponent<eng::UIRect>())
                rect->SetSize({3 * equipment->ShowSpriteSize.x * SizeUnit, 3 * equipment->ShowSpriteSize.y * SizeUnit});
        }
        // The unselected look, half-bright background and invisible shadow, is the state from
        // which Select starts its fades.
        if (auto* b = back.Get()) b->color = eng::Color(0.5f, 0.5f, 0.5f, 0.5f);
        UI::AnimationHelper::ChangeAlpha(shadow.Get(), 0);
    }
    RefreshCheck();
}

void SelectEquipmentScript::RefreshCheck() {
    const EquipmentBase* equipment = EquipmentOf(blueprint_);
    const auto& worn = GameManager::Instance().Equipments;
    // The key is compared with all four slots, so the cell need not know which slot the piece
    // belongs to. An empty cell is never marked.
    Equiped = equipment && (equipment->EquipmentKey == worn.Weapon || equipment->EquipmentKey == worn.Shield ||
                            equipment->EquipmentKey == worn.Armor || equipment->EquipmentKey == worn.Helmet);
    if (auto* c = checkImg.Get()) c->SetActive(Equiped);
}

void SelectEquipmentScript::OnSelectClick() {
    // A selected cell ignores further taps until UnSelect, so OnSelect is not called again for it.
    if (Selected) return;
    Select(true);
    if (OnSelect) OnSelect(this);
}

void SelectEquipmentScript::Select(bool needAudio) {
    // Also guards calls from outside: an empty cell cannot become selected. needAudio lets such a
    // caller select a cell without the sound.
    if (!blueprint_) return;
    Selected = true;
    if (needAudio) ObjectAudioHelper::PlayClipOneShot(gameObject(), selectClip);
    TweenBack(0.5f, 1);
    UI::AnimationHelper::ChangeAlpha(shadow.Get(), SelectTime, 0, 0, ShadowAlpha);
}

void SelectEquipmentScript::UnSelect() {
    if (!blueprint_) return;
    Selected = false;
    // The reverse of Select: the background goes from 1 back to 0.5 and the shadow from
    // ShadowAlpha to 0.
    TweenBack(1, 0.5f);
    UI::AnimationHelper::ChangeAlpha(shadow.Get(), SelectTime, 0, ShadowAlpha, 0);
}

void SelectEquipmentScript::TweenBack(float from, float to) {
    // The callback holds its own reference instead of the cell, and tests it at each step because
    // the image may be gone before the tween ends.
    eng::Ref<eng::Image> img = back;
    // One value drives all four channels, so brightness and opacity change together.
    eng::Tween::Value(gameObject(), from, to, SelectTime).OnUpdate([img](float v) {
        if (img) img->color = eng::Color(v, v, v, v);
    });
}

void SelectEquipmentScript::Fields(eng::FieldIO& io) {
    io("back", back)("shadow", shadow)("Icon", Icon)("nameTxt", nameTxt)("btnSelect", btnSelect)(
        "selectClip", selectClip)("checkImg", checkImg);
}

LIUYAN_COMPONENT(SelectEquipmentScript)
