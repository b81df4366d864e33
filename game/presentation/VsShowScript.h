#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Image;
class ParticleSystem;
}  // namespace eng

// The duel banner played when an elite or boss monster is born: the hero's
// picture and the monster's slide in from opposite corners under the versus
// sign, and the music turns to the boss clips.
class VsShowScript : public eng::Component {
public:
    // Seconds the refill waits for the banner.
    static constexpr float ShowTime = 4.5f;
    // The dissolve value of the versus sign: 0 fully shown, 1 gone.
    static inline const std::string SpriteDestroyValue = "_Destroyer_Value_1";

    eng::AudioClipRef clip;
    // Full-screen dark cover.
    eng::Ref<eng::Image> mask;
    // The versus sign.
    eng::Ref<eng::Image> vsImg;
    eng::Ref<eng::ParticleSystem> vsPs;
    // The duel strip behind the sign; comes and goes with it.
    eng::Ref<eng::Image> banner;
    // The sign's dissolve; drawn as its fade.
    float ShowObjectMaterial = 0;

    // `one` is the hero's picture, `other` the monster's; both are the
    // banner's to dispose of. Returns ShowTime.
    float Init(eng::GameObject* one, eng::GameObject* other);
    void SetDestroyerValue(float value);

    void Fields(eng::FieldIO& io) override;

private:
    eng::Routine show(eng::Ref<eng::GameObject> one, eng::Ref<eng::GameObject> other);
};
