#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

class BuildingBlueprintItem;

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// One blueprint button of the camp's list: the blueprint's picture, the
// building's name, whether its cost is covered and its "new" red point.
class CampBlueprintScript : public eng::Component {
public:
    // Shown in BuildIcon when the cost is covered.
    eng::SpriteRef canBuildIcon;
    eng::Ref<eng::Image> buildIconBack;
    eng::Ref<eng::Image> BuildIcon;
    eng::Ref<eng::Image> redPoint;
    eng::Ref<eng::Image> Icon;
    eng::Ref<eng::Text> buildingName;
    std::shared_ptr<const BuildingBlueprintItem> Item;
    eng::Event<CampBlueprintScript*, std::shared_ptr<const BuildingBlueprintItem>> OnClick;

    const std::shared_ptr<const BuildingBlueprintItem>& BlueprintItem() const { return Item; }

    void Init(std::shared_ptr<const BuildingBlueprintItem> item);
    void RefreshMaterialStatus();
    void RefreshRedPoint();

    void Fields(eng::FieldIO& io) override;

private:
    bool wired_ = false;
};
