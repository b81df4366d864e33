/*
 * Plays a clip once through the object's AudioSource, adding one if needed; a null object or clip
 * plays nothing.
 */
#include "game/presentation/helpers/ObjectAudioHelper.h"

#include "engine/audio/AudioSource.h"

void ObjectAudioHelper::PlayClipOneShot(eng::GameObject* gj, const eng::AudioClipRef& clip) {
    if (!gj || !clip) return;
    auto* source = gj->GetComponent<eng::AudioSource>();
    if (!source) source = gj->AddComponent<eng::AudioSource>();
    source->PlayOneShot(clip);
}
