#pragma once
#include <functional>
#include <memory>

class MakeMaterialScript;

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"

class EquipmentBase;

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The blacksmith's detail panel of the selected blueprint: the basic
// description and either the cost with a make button or wear / take off.
class SelectedDetailScript : public eng::Component {
public:
    using EquipmentTemplate = std::shared_ptr<const eng::Template>;
    // Action codes handed to Action.
    static constexpr int TakeOff = 0;
    static constexpr int Wear = 1;
    eng::TemplateRef<MakeMaterialScript> makeMaterialPrefab;
    eng::Ref<eng::GameObject> baseMakeMaterialContainer;
    eng::Ref<eng::Button> btnMake;
    // The mark of a made piece.
    eng::Ref<eng::Image> baseCheck;
    eng::Ref<eng::Text> baseInfo;
    eng::Ref<eng::Button> btnEquipment;
    eng::Ref<eng::Text> btnEquipmentTxt;
    EquipmentTemplate Equipment;
    bool HasEquped = true;
    std::function<void(const EquipmentTemplate&, int)> Action;

    const EquipmentBase* EquipmentComponent() const;

    void Init(EquipmentTemplate equipment, std::function<void(const EquipmentTemplate&, int)> action);
    void SetEquip();
    void make();

    void Fields(eng::FieldIO& io) override;

private:
    void WireEquipButton();
};
