#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class MaterialItem;
class PlayerHeartScript;

namespace eng {
class Button;
class Image;
class ParticleSystem;
class Text;
class UIRect;
}  // namespace eng

// The cabin: one hit point back for 20 of one material.
class CabinDialogScript : public eng::Component {
public:
    std::vector<eng::Ref<PlayerHeartScript>> playerHearts;
    eng::Ref<eng::UIRect> heartContainer;
    eng::TemplateRef<PlayerHeartScript> heartPrefab;
    eng::Ref<eng::Button> btnHeal;
    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::Text> consumeTxt;
    eng::Ref<eng::Text> healTxt;
    // The material paid.
    eng::TemplateRef<MaterialItem> consumeItem;
    eng::Ref<eng::ParticleSystem> healps;
    eng::AudioClipRef healClip;
    eng::Ref<eng::Image> materialIcon;
    // The price and the healing are the game's rule, not template data.
    const std::int32_t consume = 20;
    const std::int32_t heal = 1;
    std::function<void()> closeAction;
    bool canOperate = true;

    void Init(std::function<void()> closeaction);
    void healplayer();
    void close();
    void RefreshHp();
    void RefreshHealButton();

    void Fields(eng::FieldIO& io) override;
};
