#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/Music.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace eng {
namespace {
std::unique_ptr<AudioDevice>& Current() {
    static std::unique_ptr<AudioDevice> d = std::make_unique<SilentAudioDevice>();
    return d;
}
float Clamp01(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }
}  // namespace

AudioDevice& Audio::Device() { return *Current(); }
SilentAudioDevice* Audio::Silent() { return dynamic_cast<SilentAudioDevice*>(Current().get()); }

bool Audio::UseDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) {
        UseSilent();
        return false;
    }
    std::string why;
    if (!device->Open(&why)) {
        Log::Warning("audio: no sound device (" + why + "); playing silently");
        UseSilent();
        return false;
    }
    Current()->Close();
    Current() = std::move(device);
    Music::ApplyVolume();
    return true;
}

void Audio::UseSilent() {
    if (Silent()) return;
    Current()->Close();
    Current() = std::make_unique<SilentAudioDevice>();
}

float Audio::MusicVolume() { return Clamp01(Settings::GetNumber("musicVolume", 1.0)); }
float Audio::EffectVolume() { return Clamp01(Settings::GetNumber("effectVolume", 1.0)); }

void Audio::SetMusicVolume(float v) {
    Settings::Set("musicVolume", Clamp01(v));
    Settings::Save();
    Music::ApplyVolume();
}
void Audio::SetEffectVolume(float v) {
    Settings::Set("effectVolume", Clamp01(v));
    Settings::Save();
}

void Audio::Reset() {
    Device().StopAll();
    Music::Reset();
    if (Silent()) Current() = std::make_unique<SilentAudioDevice>();
}

}  // namespace eng
