#pragma once
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
}  // namespace eng

// The player's settings: music and effect volume, fullscreen, frame rate and
// the camera's screen shake. Every change is stored at once; the music
// follows a volume drag as it moves, an effect sound plays when it ends.
class SettingsDialogScript : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialog/SettingsDialog";

    eng::Ref<eng::Image> mask;
    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::Slider> musicSlider;
    eng::Ref<eng::Slider> effectSlider;
    eng::Ref<eng::Text> musicValue;
    eng::Ref<eng::Text> effectValue;
    eng::Ref<eng::Button> btnFullscreen;
    eng::Ref<eng::Text> fullscreenText;
    eng::Ref<eng::Button> btnFrameRate;
    eng::Ref<eng::Text> frameRateText;
    eng::Ref<eng::Button> btnShake;
    eng::Ref<eng::Text> shakeText;
    eng::Ref<eng::Button> btnclose;
    // Optional: shown only while the game has no sound device.
    eng::Ref<eng::Text> soundNotice;
    // Played when an effect volume drag ends.
    eng::AudioClipRef clip;

    // Opens the dialog on `canvas` (one at a time); null when one is open
    // already or the template is missing.
    static SettingsDialogScript* Open(eng::GameObject* canvas, std::function<void()> closeAction = nullptr);
    static SettingsDialogScript* Current();

    void Init(std::function<void()> closeAction);
    void Close();
    // Shows the stored values.
    void Refresh();

    void Fields(eng::FieldIO& io) override;

private:
    std::function<void()> closeAction_;
    bool closing_ = false;
};

// A gear button that opens the settings dialog on its canvas.
class SettingsButtonScript : public eng::Component {
public:
    void Awake() override;
    // Greyed out and deaf while a dialog is open over the screen.
    void Update() override;
    void Fields(eng::FieldIO&) override {}
};
