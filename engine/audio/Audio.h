#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace eng {

// The process's audio output and the player's two volumes, kept in the
// settings as "musicVolume" and "effectVolume" (0..1, default 1).
class Audio {
public:
    // The current device; silent until a real one is opened.
    static AudioDevice& Device();
    // The current device if it is the silent one (headless runs, tests).
    static SilentAudioDevice* Silent();
    // Takes a device and opens it; when it cannot open, logs why and stays
    // silent. Returns whether the given device is now in use.
    static bool UseDevice(std::unique_ptr<AudioDevice> device);
    // Back to the silent device (closing any other).
    static void UseSilent();

    static float MusicVolume();
    static float EffectVolume();
    // Stored in the settings file at once; the music follows immediately.
    static void SetMusicVolume(float v);
    static void SetEffectVolume(float v);

    // Stops every sound, forgets the music and the silent device's records
    // (tests and tools; the device stays).
    static void Reset();
};

}  // namespace eng
