#pragma once
#include <memory>

class materialScript;

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class BuildingBlueprintItem;

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The camp's construction dialog: the building's picture, name, description
// and cost lines, with build and cancel. One reused scene object.
class BuildDialogScript : public eng::Component {
public:
    using Blueprint = std::shared_ptr<const BuildingBlueprintItem>;

    eng::Ref<eng::Image> mask;
    // The frame that unfolds and folds.
    eng::Ref<eng::GameObject> border;
    eng::Ref<eng::Image> Icon;
    eng::Ref<eng::Text> buildingname;
    eng::Ref<eng::Text> buildingDesc;
    eng::Ref<eng::GameObject> container;
    eng::TemplateRef<materialScript> materialPrefab;
    eng::Ref<eng::Button> btnBuild;
    eng::Ref<eng::Text> btnBuildTxt;
    eng::Ref<eng::Button> btnCancel;
    Blueprint print;
    // False only while the closing animation runs.
    bool canOperate = true;
    eng::Event<BuildDialogScript*, Blueprint> OnBuild;
    eng::Event<BuildDialogScript*, Blueprint> OnCancel;

    static constexpr float MaskAlpha = 0.6f;
    static constexpr float OpenTime = 0.3f;
    static constexpr float BuildCloseTime = 0.3f;
    static constexpr float CancelCloseTime = 0.15f;

    void InitHide();
    void Init(Blueprint blueprint);
    void LoadMaterial();
    // The two button actions.
    void BuildClick();
    void CancelClick();

    void Fields(eng::FieldIO& io) override;

private:
    void WireOnce();
    void CloseThen(float time, bool build);
    bool wired_ = false;
};
