/*
 * Stands in for real output by keeping track of what would be sounding. Each play request adds a
 * permanent record, while effects also get a voice entry that can be stopped or change its volume.
 * Nothing runs in the background: whether a sound still plays is worked out on demand from its
 * start time, its clip length and the frame clock.
 */
#include <algorithm>
#include <limits>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace eng {

int AudioDevice::NextVoice() {
    static int next = 0;
    // Wraps to 1 and not to 0, because 0 means that no voice was started.
    next = next == std::numeric_limits<int>::max() ? 1 : next + 1;
    return next;
}

int SilentAudioDevice::PlayEffect(const AudioClip& clip, float volume, bool loop, const std::string& object) {
    played_.push_back({clip.Path(), object, volume, loop, false, Time::time()});
    int id = NextVoice();
    // Drop voices that have ended so the list stays short in long runs.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&](const Voice& v) { return !v.loop && Time::time() > v.start + v.length; }),
                  voices_.end());
    voices_.push_back({id, Time::time(), clip.length(), volume, loop});
    return id;
}

void SilentAudioDevice::StopEffect(int voice) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; }),
                  voices_.end());
}

bool SilentAudioDevice::IsEffectPlaying(int voice) const {
    for (auto& v : voices_)
        if (v.id == voice) return v.loop || Time::time() < v.start + v.length;
    return false;
}

void SilentAudioDevice::SetEffectVolume(int voice, float volume) {
    // The play record keeps the volume the effect started with.
    for (auto& v : voices_)
        if (v.id == voice) v.volume = volume;
}

float SilentAudioDevice::EffectVolume(int voice) const {
    for (auto& v : voices_)
        if (v.id == voice) return v.volume;
    return 0;
}

void SilentAudioDevice::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    played_.push_back({clip.Path(), "", volume, loop, true, Time::time()});
    musicClip_ = clip.Path();
    musicLoop_ = loop;
    musicVolume_ = volume;
    musicStart_ = Time::time();
    musicLength_ = clip.length();
}

// The empty name is what marks the music as stopped; loop flag, gain and start time stay as they
// were.
void SilentAudioDevice::StopMusic() { musicClip_.clear(); }
void SilentAudioDevice::SetMusicVolume(float volume) { musicVolume_ = volume; }
bool SilentAudioDevice::IsMusicPlaying() const {
    return !musicClip_.empty() && (musicLoop_ || Time::time() < musicStart_ + musicLength_);
}

void SilentAudioDevice::StopAll() {
    // The play records survive, so they can still be read after everything has stopped.
    voices_.clear();
    musicClip_.clear();
}

std::vector<AudioPlayRecord> SilentAudioDevice::Effects() const {
    std::vector<AudioPlayRecord> out;
    for (auto& r : played_)
        if (!r.music) out.push_back(r);
    return out;
}

}  // namespace eng
