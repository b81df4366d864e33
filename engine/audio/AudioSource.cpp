/*
 * Plays a component's clip either as a device effect, remembered by a voice id, or through the
 * shared music channel, remembered by a flag. Play stops the earlier sound first, so at most one
 * of the two is set. One-shots leave no voice id here, so Stop and SetVolume do not reach them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/Music.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace eng {

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    if (music) {
        Music::SetVolume(volume_);
        Music::Play(clip, loop);
        playingMusic_ = true;
        return;
    }
    voice_ = Audio::Device().PlayEffect(*clip, volume_ * Audio::EffectVolume(), loop, gameObject()->FullPath());
}

void AudioSource::Stop() {
    if (voice_) Audio::Device().StopEffect(voice_);
    voice_ = 0;
    // The channel is shared: if another clip has replaced this one, that music is left playing.
    if (playingMusic_ && Music::Clip() == clip) Music::Stop();
    playingMusic_ = false;
}

bool AudioSource::isPlaying() const {
    if (playingMusic_) return Music::Clip() == clip && Music::IsPlaying();
    return voice_ && Audio::Device().IsEffectPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot) return;
    // The clamp comes before the player's volume: 0.8 scaled by 1.5 counts as 1, then is
    // multiplied by the effect volume.
    Audio::Device().PlayEffect(*oneShot, std::clamp(volume_ * volumeScale, 0.f, 1.f) * Audio::EffectVolume(), false,
                               gameObject()->FullPath());
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    if (playingMusic_)
        Music::SetVolume(volume_);
    else if (voice_)
        Audio::Device().SetEffectVolume(voice_, volume_ * Audio::EffectVolume());
}

void AudioSource::PlayClipOneShot(GameObject* obj, const AudioClipRef& c, float volumeScale) {
    if (!obj || !c) return;
    auto* src = obj->GetComponent<AudioSource>();
    if (!src) src = obj->AddComponent<AudioSource>();
    src->PlayOneShot(c, volumeScale);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // A looping sound must not outlive its object; one-shots play out.
    if (voice_) Audio::Device().StopEffect(voice_);
    // playingMusic_ is untouched, so music started here plays on.
    voice_ = 0;
}

void AudioSource::Fields(FieldIO& io) {
    io("clip", clip);
    io("volume", volume_);
    io("loop", loop);
    io("playOnAwake", playOnAwake);
    io("music", music);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, AudioSource)
