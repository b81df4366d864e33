#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Animator.h"

// Plays a slime's step when its walk animation says so.
class SlimSoundScript : public eng::Component, public eng::AnimationEventReceiver {
public:
    eng::AudioClipRef slimFootClip;

    void PlayFootClip();
    void OnAnimationEvent(const std::string& name) override;
    void Fields(eng::FieldIO& io) override { io("slimFootClip", slimFootClip); }
};
