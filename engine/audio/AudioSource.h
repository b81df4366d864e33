#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

// A sound output on an object. Play() plays `clip` (looping if `loop`);
// PlayOneShot overlaps any number of extra sounds. A source marked `music`
// plays through the music channel instead, so its volume fades the music.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool loop = false;
    bool playOnAwake = false;
    bool music = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);

    // Changes the sound that is playing too.
    void SetVolume(float v);
    float GetVolume() const { return volume_; }

    // Plays `clip` once on `obj`, giving it an AudioSource first if it has
    // none. Nothing happens when either is null.
    static void PlayClipOneShot(GameObject* obj, const AudioClipRef& clip, float volumeScale = 1);

    void Awake() override;
    void OnDisable() override;
    void Fields(FieldIO& io) override;

private:
    float volume_ = 1;
    int voice_ = 0;
    bool playingMusic_ = false;
};

}  // namespace eng
