/*
 * Connects the settings dialog to whatever carries out each choice. Volumes pass through Audio,
 * window mode and frame rate go to the backend if there is one, and the screen shake is only
 * stored. Values are clamped or snapped on the way, so odd input ends up in range.
 */
#include "engine/app/PlayerSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Music.h"
#include "engine/platform/Settings.h"

namespace eng {
namespace {
// Clamps before rounding: 0.456 gives 46 and 1.3 gives 100.
int Percent(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 100.f)); }
// Rounds first, so 29.7 counts as 30 while 144 becomes 60.
int ValidRate(double fps) { return std::lround(fps) == 30 ? 30 : 60; }
}  // namespace

int PlayerSettings::MusicVolume() { return Percent(Audio::MusicVolume()); }
int PlayerSettings::EffectVolume() { return Percent(Audio::EffectVolume()); }
bool PlayerSettings::Fullscreen() {
    // The backend's real state wins over the stored one.
    if (Backend* b = Engine::Instance().GetBackend()) return b->Fullscreen();
    return Settings::GetBool("fullscreen", false);
}
int PlayerSettings::FrameRate() { return ValidRate(Settings::GetNumber("frameRate", 60)); }
bool PlayerSettings::ScreenShake() { return Settings::GetBool("screenShake", true); }

void PlayerSettings::SetMusicVolume(int percent) { Audio::SetMusicVolume(std::clamp(percent, 0, 100) / 100.f); }
void PlayerSettings::PreviewMusicVolume(int percent) {
    // Changes the value without Settings::Save, so dragging a slider does not write the file at
    // every step.
    Settings::Set("musicVolume", std::clamp(percent, 0, 100) / 100.0);
    Music::ApplyVolume();
}
void PlayerSettings::SetEffectVolume(int percent) { Audio::SetEffectVolume(std::clamp(percent, 0, 100) / 100.f); }

void PlayerSettings::SetFullscreen(bool on) {
    if (Backend* b = Engine::Instance().GetBackend()) {
        b->SetFullscreen(on);
        // What the window really does (a refused switch stays as it was).
        on = b->Fullscreen();
    }
    Settings::Set("fullscreen", on);
    Settings::Save();
}
void PlayerSettings::ToggleFullscreen() { SetFullscreen(!Fullscreen()); }

void PlayerSettings::SetFrameRate(int fps) {
    fps = ValidRate(fps);
    if (Backend* b = Engine::Instance().GetBackend()) b->SetFrameRate(fps);
    Settings::Set("frameRate", fps);
    Settings::Save();
}

void PlayerSettings::SetScreenShake(bool on) {
    Settings::Set("screenShake", on);
    Settings::Save();
}

void PlayerSettings::ApplyToBackend() {
    Backend* b = Engine::Instance().GetBackend();
    if (!b) return;
    b->SetFrameRate(FrameRate());
    // Read from the settings, because Fullscreen() would return the backend's own state and the
    // comparison below could never differ.
    bool full = Settings::GetBool("fullscreen", false);
    if (b->Fullscreen() != full) b->SetFullscreen(full);
}

nlohmann::json PlayerSettings::Dump() {
    return {{"musicVolume", MusicVolume()},
            {"effectVolume", EffectVolume()},
            {"fullscreen", Fullscreen()},
            {"frameRate", FrameRate()},
            {"screenShake", ScreenShake()}};
}

}  // namespace eng
