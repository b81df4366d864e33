#pragma once
#include <functional>
#include <memory>
#include <vector>

class SelectedDetailScript;

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class SelectEquipmentScript;

namespace eng {
class Button;
class Image;
}  // namespace eng

// The blacksmith: the weapon and shield blueprints held, the detail panel of
// the selected one, and the worn pieces on a figure and as two icons.
class BlacksmithDialogScript : public eng::Component {
public:
    using EquipmentTemplate = std::shared_ptr<const eng::Template>;
    eng::TemplateRef<SelectEquipmentScript> equipmentPrefab;
    eng::Ref<eng::GameObject> equipmentContainer;
    eng::Ref<eng::GameObject> selectedContainer;
    std::vector<eng::Ref<SelectEquipmentScript>> equipmentList;
    eng::Ref<SelectEquipmentScript> selected;
    std::function<void()> closeAction;
    eng::TemplateRef<SelectedDetailScript> selectedDetailPrefab;
    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::Image> weaponRenderer;
    eng::Ref<eng::Image> shieldRenderer;
    eng::SpriteRef defaultWeapon;
    eng::SpriteRef defaultShield;
    eng::Ref<eng::Image> WeaponIcon;
    eng::Ref<eng::Image> ShieldIcon;
    bool canOperate = true;

    // Cells shown at least, filled with empty ones.
    static constexpr int MinCells = 4;

    void Init(std::function<void()> closeaction);
    void Close();
    void SelectEquipment(SelectEquipmentScript* cell);
    void detailAction(const EquipmentTemplate& equipment, int actionType);

    void Fields(eng::FieldIO& io) override;

private:
    void loadEquipment();
    void LoadRenderer();
    void LoadSkill();
    eng::GameObject* MakeCell(int index);
};
