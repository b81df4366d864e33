/*
 * Passes one-shot playback on to the engine's audio source.
 */
#include "game/common/ObjectAudioHelper.h"

#include "engine/audio/AudioSource.h"

void ObjectAudioHelper::PlayClipOneShot(eng::GameObject* gj, const eng::AudioClipRef& clip) {
    eng::AudioSource::PlayClipOneShot(gj, clip);
}
