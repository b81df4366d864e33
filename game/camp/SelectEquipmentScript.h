#pragma once
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class EquipmentBlueprintItem;

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// One cell of the blacksmith's list: an equipment blueprint, or empty.
class SelectEquipmentScript : public eng::Component {
public:
    using BlueprintPtr = std::shared_ptr<const EquipmentBlueprintItem>;

    eng::Ref<eng::Image> back;
    eng::Ref<eng::Image> shadow;
    eng::Ref<eng::Image> Icon;
    eng::Ref<eng::Text> nameTxt;
    eng::Ref<eng::Button> btnSelect;
    eng::AudioClipRef selectClip;
    // The mark of a worn piece.
    eng::Ref<eng::Image> checkImg;
    std::function<void(SelectEquipmentScript*)> OnSelect;
    bool Selected = false;
    bool Equiped = false;

    const BlueprintPtr& Blueprint() const { return blueprint_; }

    static constexpr float SelectTime = 0.1f;
    static constexpr float ShadowAlpha = 0.75f;
    // ShowSpriteSize counts in steps of this many canvas units.
    static constexpr float SizeUnit = 32.f;

    void Init(BlueprintPtr blueprint, std::function<void(SelectEquipmentScript*)> onselect);
    void RefreshCheck();
    void OnSelectClick();
    void Select(bool needAudio);
    void UnSelect();

    void Fields(eng::FieldIO& io) override;

private:
    void TweenBack(float from, float to);
    BlueprintPtr blueprint_;
};
