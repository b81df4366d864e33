#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class BuildDialogScript;
class BuildingBlueprintItem;
class BuildingPlaceBase;
class CampBlueprintScript;
class PlayerHeartScript;

namespace eng {
class Button;
class Image;
class UIRect;
}  // namespace eng

// The camp: hearts, the blueprints held but not built, the building places,
// the construction dialog and the way back to the map.
class CampManager : public eng::Component {
public:
    using Blueprint = std::shared_ptr<const BuildingBlueprintItem>;

    std::vector<eng::Ref<PlayerHeartScript>> playerHearts;
    eng::Ref<eng::UIRect> heartContainer;
    eng::TemplateRef<PlayerHeartScript> heartPrefab;
    eng::TemplateRef<CampBlueprintScript> blueprintPrefab;
    eng::Ref<eng::GameObject> blueprintContainer;
    std::vector<eng::Ref<BuildingPlaceBase>> buildingPlaces;
    eng::Ref<BuildDialogScript> buildDialog;
    eng::Ref<eng::Button> btnEnterCave;
    // Darkens the camp behind the building dialogs.
    eng::Ref<eng::Image> dialogMask;
    bool canOperate = true;

    static constexpr float MaskFadeTime = 0.2f;

    // The camp of the active scene, or null.
    static CampManager* Find();

    // The progress is loaded before anything of the scene reads it.
    void Awake() override;
    void Start() override;

    void RefreshHp();
    void LoadBlueprint();
    void Blueprint_OnClick(CampBlueprintScript* sender, const Blueprint& item);
    void BuildDialog_OnBuild(BuildDialogScript* sender, const Blueprint& blueprint);
    void BuildDialog_OnCancel(BuildDialogScript* sender, const Blueprint& blueprint);
    void enterCave();
    void ShowMask();
    void HideMask();

    void Fields(eng::FieldIO& io) override;

private:
    bool started_ = false;
};
