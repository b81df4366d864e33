#pragma once
#include "engine/audio/AudioClip.h"

namespace eng {

// The one music channel. Its volume (0..1) is multiplied by the player's music
// volume; SetVolume/GetVolume let a tween drive fades:
//   Tween::Value(obj, Music::GetVolume(), 0, 0.5f).OnUpdate(Music::SetVolume);
class Music {
public:
    // Starts `clip` from its beginning, replacing what played.
    static void Play(const AudioClipRef& clip, bool loop = true);
    static void Stop();
    static bool IsPlaying();
    static const AudioClipRef& Clip();
    static bool Loop();
    // Takes effect the next time a clip is started.
    static void SetLoop(bool loop);
    static void SetVolume(float volume);
    static float GetVolume();
    // Re-sends the gain after the player's music volume changed.
    static void ApplyVolume();
    static void Reset();
};

}  // namespace eng
