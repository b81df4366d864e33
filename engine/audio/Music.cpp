/*
 * Keeps the clip, loop flag and volume of the one music channel and passes them to whichever
 * device is current. Because this state lives outside the device, it outlasts a change of device.
 * The gain sent is the channel volume times the player's music volume, for example 0.5 * 0.8 =
 * 0.4.
 */
#include "engine/audio/Music.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace eng {
namespace {
struct MusicState {
    AudioClipRef clip;
    bool loop = true;
    float volume = 1;
};
MusicState& S() {
    static MusicState s;
    return s;
}
}  // namespace

void Music::Play(const AudioClipRef& clip, bool loop) {
    S().loop = loop;
    S().clip = clip;
    if (!clip) {
        // Playing null is the same as stopping, though the loop flag given is kept.
        Stop();
        return;
    }
    Audio::Device().PlayMusic(*clip, loop, S().volume * Audio::MusicVolume());
}

void Music::Stop() {
    Audio::Device().StopMusic();
    S().clip.reset();
}

// A clip that has run out stays set, so the device has to be asked as well.
bool Music::IsPlaying() { return S().clip && Audio::Device().IsMusicPlaying(); }
const AudioClipRef& Music::Clip() { return S().clip; }
bool Music::Loop() { return S().loop; }
void Music::SetLoop(bool loop) { S().loop = loop; }

void Music::SetVolume(float volume) {
    S().volume = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}
float Music::GetVolume() { return S().volume; }
void Music::ApplyVolume() { Audio::Device().SetMusicVolume(S().volume * Audio::MusicVolume()); }

void Music::Reset() {
    Audio::Device().StopMusic();
    S() = MusicState{};
}

}  // namespace eng
