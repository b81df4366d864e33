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
    // Opens the device on a thread of its own, so that a slow sound system
    // never holds up a frame. Until it is open the game plays silently: what
    // starts meanwhile is not heard, except the music, which carries over.
    static void OpenInBackground(std::unique_ptr<AudioDevice> device);
    // Once a frame (the engine calls it): puts a device that has finished
    // opening in use, or logs why it could not open.
    static void Update();
    // Waits for a device still opening and does what Update would.
    static void FinishOpening();
    // Back to the silent device (closing any other, also one still opening).
    static void UseSilent();
    // True once a sound device was asked for and could not open, until one
    // does: the game plays without sound and the settings say so.
    static bool Unavailable();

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
