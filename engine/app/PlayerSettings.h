#pragma once
#include <nlohmann/json.hpp>

namespace eng {

// The player's choices in the settings dialog, each stored in settings.json
// the moment it changes: the two volumes (0..100, multiplying every volume
// the game sets), fullscreen, the frame rate (60 or 30) and the camera's
// screen shake.
class PlayerSettings {
public:
    static int MusicVolume();
    static int EffectVolume();
    static bool Fullscreen();
    static int FrameRate();
    static bool ScreenShake();

    static void SetMusicVolume(int percent);
    // The music follows at once; the file is written by the next Set call.
    static void PreviewMusicVolume(int percent);
    static void SetEffectVolume(int percent);
    // The window follows at once.
    static void SetFullscreen(bool on);
    static void ToggleFullscreen();
    // 60 or 30; anything else is taken as 60.
    static void SetFrameRate(int fps);
    static void SetScreenShake(bool on);

    // Hands the stored window mode and frame rate to the current backend.
    static void ApplyToBackend();
    static nlohmann::json Dump();
};

}  // namespace eng
