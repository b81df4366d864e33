/*
 * Plays the shared click sound whenever the button on the same object is pressed. Awake finds the
 * button and adds Sound as its listener.
 */
#include "game/common/ButtonAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Button.h"
#include "game/common/Global.h"
#include "game/common/ObjectAudioHelper.h"

LIUYAN_COMPONENT(ButtonAudio)

void ButtonAudio::Fields(eng::FieldIO& io) { io("source", source)("button", button); }

void ButtonAudio::Awake() {
    // Replaces any button set through Fields; an object without a button simply stays silent.
    button = GetComponent<eng::Button>();
    if (button) button->AddListener([this] { Sound(); }, this);
}

void ButtonAudio::Sound() { ObjectAudioHelper::PlayClipOneShot(gameObject(), Global::ButtonClickClip()); }
