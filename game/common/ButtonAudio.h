#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class AudioSource;
class Button;
}  // namespace eng

// Gives the button on its object a click sound.
class ButtonAudio : public eng::Component {
public:
    // Present for the template; the click plays through the shared one-shot output.
    eng::Ref<eng::AudioSource> source;
    eng::Ref<eng::Button> button;

    void Awake() override;
    void Sound();
    void Fields(eng::FieldIO& io) override;
};
