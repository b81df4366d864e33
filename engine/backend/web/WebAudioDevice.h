#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace eng {

// Sound through Web Audio. The download carries the sound bank's recipes,
// not its samples: Install makes every sound of the bank known to AudioClip
// (its length from the recipe), and a sound is rendered by the synthesiser
// the first time it plays. Browsers start sound only after a gesture: until
// the page's audio runs, effects are dropped and the music waits, starting
// on the first frame after the first touch or key (see Pump).
class WebAudioDevice : public AudioDevice {
public:
    // Reads the bank; false (with the reason logged) when it cannot be read.
    static bool Install(const std::string& bankFile);
    // Starts the music that waits for the page's audio, once it runs.
    static void Pump();

    bool Open(std::string* error) override;
    void Close() override;
    int PlayEffect(const AudioClip& clip, float volume, bool loop, const std::string& object) override;
    void StopEffect(int voice) override;
    bool IsEffectPlaying(int voice) const override;
    void SetEffectVolume(int voice, float volume) override;
    void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;
    void StopAll() override;

private:
    void StartMusic();
    std::string musicClip_;
    bool musicLoop_ = false;
    float musicVolume_ = 1;
    int musicVoice_ = 0;
    bool musicWaiting_ = false;
};

}  // namespace eng
