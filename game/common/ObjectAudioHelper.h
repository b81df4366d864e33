#pragma once
#include "engine/audio/AudioClip.h"

class ObjectAudioHelper {
public:
    // Plays `clip` once on the object's audio output, adding one when it has
    // none; overlapping sounds are fine. Nothing for a null object or clip.
    static void PlayClipOneShot(eng::GameObject* gj, const eng::AudioClipRef& clip);
};
