/*
 * Holds what the equipment templates share: their stored fields, the filling of numbers into
 * texts, and the dressing of the player at battle start. LoadWorn reads the worn models from the
 * game manager, and each piece applies itself through its own InitEffect.
 */
#include "game/inhabitants/equipment/EquipmentBase.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/inhabitants/equipment/ShieldBase.h"
#include "game/inhabitants/equipment/WeaponBase.h"
#include "game/inhabitants/player/PlayerBase.h"
#include "game/state/GameManager.h"

void EquipmentBase::Fields(eng::FieldIO& io) {
    io("IconSprite", IconSprite);
    io("ShowSprite", ShowSprite)("ShowSpriteSize", ShowSpriteSize)("EquipmentKey", EquipmentKey)(
        "DisplayName", DisplayName)("QualityLevel", QualityLevel)("EquipmentType", EquipmentType)(
        "BasicMaterials", BasicMaterials)("AdvanceMaterials", AdvanceMaterials)("ActiveMaterials", ActiveMaterials);
}

// Each search resumes behind the inserted digits, so text already written is not scanned again.
// "{0} or {0}" with 5 becomes "5 or 5"; a text without the mark comes back unchanged.
std::string EquipmentBase::FormatValue(const std::string& text, int value) {
    std::string s = text;
    const std::string mark = "{0}", v = std::to_string(value);
    for (size_t p = s.find(mark); p != std::string::npos; p = s.find(mark, p + v.size())) s.replace(p, mark.size(), v);
    return s;
}

void EquipmentBase::LoadWorn(PlayerBase& player) {
    const auto& worn = GameManager::Instance().Equipments;
    // Of gives null for an empty slot or a model of the other family, and the slot is then
    // skipped.
    if (const auto* w = Of<WeaponBase>(worn.WeaponModel)) {
        // Icon and picture are both optional; the effect below is applied even when either is
        // absent.
        if (auto* icon = player.WeaponIcon.Get(); icon && w->ShowSprite) icon->SetSprite(w->ShowSprite);
        w->InitEffect(&player);
    }
    if (const auto* s = Of<ShieldBase>(worn.ShieldModel)) {
        if (auto* icon = player.ShieldIcon.Get(); icon && s->ShowSprite) icon->SetSprite(s->ShowSprite);
        s->InitEffect(&player);
    }
}

// Blueprints (in the items) name their equipment by this base.
LIUYAN_COMPONENT_BASE(EquipmentBase)
