#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/items/MakeMaterial.h"
#include "game/progress/ItemEnums.h"
#include "game/progress/Local.h"

class PlayerBase;

// A piece of equipment, authored as a template under the weapon or shield
// path. Templates are shared read-only, so everything it offers is const.
class EquipmentBase : public eng::Component {
public:
    // Drawn over the hero where it holds the piece.
    eng::SpriteRef ShowSprite;
    eng::Vec2 ShowSpriteSize{1, 1};
    // Optional: the piece on its own, centred, for the blacksmith's cells and
    // slots (ShowSprite sits off centre, where the hero's hand is).
    eng::SpriteRef IconSprite;
    std::string EquipmentKey;
    EquipmentText DisplayName = EquipmentText::None;
    ItemLevel QualityLevel = ItemLevel::Normal;
    ItemType EquipmentType = ItemType::None;
    std::vector<MakeMaterial> BasicMaterials;
    std::vector<MakeMaterial> AdvanceMaterials;
    std::vector<MakeMaterial> ActiveMaterials;

    virtual std::string GetBasicDesc() const = 0;
    virtual std::string GetAdvanceDesc() const = 0;
    virtual std::string GetActiveDesc() const = 0;
    virtual void Init() = 0;
    // The basic effect on a freshly loaded player piece.
    virtual void InitEffect(PlayerBase* player) const = 0;

    // What the blacksmith's cells and slots show.
    const eng::SpriteRef& Icon() const { return IconSprite ? IconSprite : ShowSprite; }
    // The localised name.
    std::string Name() const { return Local::GetEquiepmentLocal(DisplayName); }
    // "{0}" in `text` replaced by the decimal value.
    static std::string FormatValue(const std::string& text, int value);

    // The equipment component of a template (null template or wrong family: null).
    template <class T>
    static const T* Of(const std::shared_ptr<const eng::Template>& tpl);
    // What the piece does at battle start with the worn equipment of the
    // saved record: the weapon's picture and effect, then the shield's.
    static void LoadWorn(PlayerBase& player);

    void Fields(eng::FieldIO& io) override;

protected:
    EquipmentBase() = default;
};

template <class T>
const T* EquipmentBase::Of(const std::shared_ptr<const eng::Template>& tpl) {
    return tpl ? tpl->Get<T>() : nullptr;
}
