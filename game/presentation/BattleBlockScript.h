#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/presentation/BattleTypes.h"

// The "格挡" pop-up over the player's piece.
class BattleBlockScript : public eng::Component {
public:
    eng::Ref<eng::Image> Icon;
    eng::Ref<eng::Text> txt;
    eng::AudioClipRef clip;

    void Init();
    void Fields(eng::FieldIO& io) override;
};
