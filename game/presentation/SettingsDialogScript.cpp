/*
 * Shows the stored player settings and writes changes back to them. Open creates the dialog,
 * freezes the screen beneath it and calls Init, which loads the values and connects the controls.
 * Button changes go to PlayerSettings and then through Refresh, so the labels show what was
 * stored. Close plays the closing animation, runs the caller's action and destroys the dialog.
 * SettingsButtonScript opens it from a button and follows whether a dialog is open.
 */
#include "game/presentation/SettingsDialogScript.h"

#include <cmath>

#include "engine/app/PlayerSettings.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Freeze.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/BackStack.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/UIAnimationHelper.h"
#include "game/progress/Local.h"

LIUYAN_COMPONENT(SettingsDialogScript)
LIUYAN_COMPONENT(SettingsButtonScript)

namespace {
// Holds the dialog opened last. It sits inside a function so that it is created on first use, and
// as a reference it reads as null once the dialog is destroyed.
eng::Ref<SettingsDialogScript>& Open_() {
    static eng::Ref<SettingsDialogScript> d;
    return d;
}
std::string OnOff(bool on) { return Local::GetUILocal(on ? UIText::SwitchOn : UIText::SwitchOff); }
}  // namespace

void SettingsDialogScript::Fields(eng::FieldIO& io) {
    io("mask", mask)("panel", panel)("musicSlider", musicSlider)("effectSlider", effectSlider);
    io("musicValue", musicValue)("effectValue", effectValue)("btnFullscreen", btnFullscreen);
    io("fullscreenText", fullscreenText)("btnFrameRate", btnFrameRate)("frameRateText", frameRateText);
    io("btnShake", btnShake)("shakeText", shakeText)("btnclose", btnclose)("clip", clip);
    io("soundNotice", soundNotice);
}

SettingsDialogScript* SettingsDialogScript::Current() {
    SettingsDialogScript* d = Open_().Get();
    // A dialog that is closing no longer counts, so a new one can be opened while the old one is
    // still animating out.
    return d && !d->closing_ ? d : nullptr;
}

SettingsDialogScript* SettingsDialogScript::Open(eng::GameObject* canvas, std::function<void()> closeAction) {
    if (Current()) return nullptr;
    auto tpl = eng::Resources::LoadTemplate(TemplatePath);
    if (!tpl) return nullptr;
    eng::GameObject* go = eng::GameObject::Instantiate(*tpl, canvas);
    // The screen under the dialog stands still as a paused battle does (a
    // battle's pause already holds it); the dialog's own animations run.
    if (!eng::Freeze::Active()) eng::Freeze::Begin(go);
    // Called whether the freeze began here or was already active, since the dialog has to keep
    // moving in both cases.
    eng::Freeze::Keep(go);
    auto* d = go->GetComponent<SettingsDialogScript>();
    // A template without this component also gives null, and the new object is removed rather than
    // left on the canvas.
    if (!d) {
        Destroy(go);
        return nullptr;
    }
    // Registered before Init, so Current already finds the dialog while it is being set up.
    Open_() = eng::Ref<SettingsDialogScript>(d);
    d->Init(std::move(closeAction));
    return d;
}

void SettingsDialogScript::Init(std::function<void()> closeAction) {
    closeAction_ = std::move(closeAction);
    // Fills the controls before any handler is attached, so loading the stored values cannot be
    // taken for a change by the player.
    Refresh();
    UI::AnimationHelper::PopIn(panel.Get(), mask.Get());

    auto volume = [this](eng::Slider* s, const eng::Ref<eng::Text>& label, bool music) {
        if (!s) return;
        // While dragging only the music follows; the file is written when the drag ends.
        s->OnValueChanged.Subscribe(this, [label, music](float v) {
            // Rounds to the nearest whole percent, so 49.6 becomes 50, where a plain cast would
            // give 49. The label rounds the same way and agrees with the value stored on release.
            if (music) eng::PlayerSettings::PreviewMusicVolume(static_cast<int>(std::lround(v)));
            if (eng::Text* t = label.Get()) t->SetText(std::to_string(std::lround(v)));
        });
        s->OnRelease.Subscribe(this, [this, music](float v) {
            int percent = static_cast<int>(std::lround(v));
            if (music) {
                eng::PlayerSettings::SetMusicVolume(percent);
            } else {
                // The new level is stored before the clip starts.
                eng::PlayerSettings::SetEffectVolume(percent);
                eng::AudioSource::PlayClipOneShot(gameObject(), clip);
            }
        });
    };
    volume(musicSlider.Get(), musicValue, true);
    volume(effectSlider.Get(), effectValue, false);
    // A button drops its listeners once their owner is destroyed.
    auto wire = [this](eng::Button* b, const std::function<void()>& fn) {
        if (b)
            b->AddListener(
                [this, fn] {
                    // Presses during the closing animation are ignored, so no setting changes
                    // after Close.
                    if (!closing_) fn();
                },
                this);
    };
    wire(btnFullscreen.Get(), [this] {
        eng::PlayerSettings::ToggleFullscreen();
        Refresh();
    });
    wire(btnFrameRate.Get(), [this] {
        // Switches between two rates: 60 becomes 30, and anything else becomes 60.
        eng::PlayerSettings::SetFrameRate(eng::PlayerSettings::FrameRate() == 60 ? 30 : 60);
        Refresh();
    });
    wire(btnShake.Get(), [this] {
        eng::PlayerSettings::SetScreenShake(!eng::PlayerSettings::ScreenShake());
        Refresh();
    });
    wire(btnclose.Get(), [this] { Close(); });
    if (auto* s = musicSlider.Get()) s->Focus();
}

void SettingsDialogScript::Refresh() {
    const int music = eng::PlayerSettings::MusicVolume(), effect = eng::PlayerSettings::EffectVolume();
    // Set without notification, because Refresh also runs after the handlers are attached and
    // would otherwise trigger a music preview.
    if (auto* s = musicSlider.Get()) s->SetValueWithoutNotify(static_cast<float>(music));
    if (auto* s = effectSlider.Get()) s->SetValueWithoutNotify(static_cast<float>(effect));
    if (auto* t = musicValue.Get()) t->SetText(std::to_string(music));
    if (auto* t = effectValue.Get()) t->SetText(std::to_string(effect));
    if (auto* t = fullscreenText.Get()) t->SetText(OnOff(eng::PlayerSettings::Fullscreen()));
    if (auto* t = shakeText.Get()) t->SetText(OnOff(eng::PlayerSettings::ScreenShake()));
    if (auto* t = frameRateText.Get())
        t->SetText(
            Local::GetUILocal(eng::PlayerSettings::FrameRate() == 30 ? UIText::FrameRate30 : UIText::FrameRate60));
    if (auto* t = soundNotice.Get()) {
        t->SetText(Local::GetUILocal(UIText::SoundUnavailable));
        // The notice is switched both ways on each Refresh, so it follows the current state of the
        // sound device.
        t->SetActive(eng::Audio::Unavailable());
    }
}

void SettingsDialogScript::Close() {
    if (closing_) return;
    // Set before the animation starts, which blocks a second Close and makes Current return null
    // from here on.
    closing_ = true;
    UI::AnimationHelper::PopOut(panel.Get(), mask.Get(), eng::Bind(this, [this] {
                                    eng::Ref<SettingsDialogScript> self(this);  // the close action may destroy it
                                    // Emptying the member first means the action runs at most once
                                    // and is not destroyed while it is still running.
                                    if (auto close = std::exchange(closeAction_, nullptr)) close();
                                    if (self) Destroy(gameObject());
                                }));
}

void SettingsButtonScript::Update() {
    auto* b = GetComponent<eng::Button>();
    const bool free = !eng::BackStack::DialogOpen();
    // Checked on every update, but written only when the state differs.
    if (b && b->interactable != free) b->SetInteractable(free);
}

void SettingsButtonScript::Awake() {
    auto* b = GetComponent<eng::Button>();
    if (!b) return;
    b->AddListener(
        [this] {
            eng::GameObject* canvas = gameObject();
            // Uses the outermost canvas, so the dialog is not confined to a nested one. Without a
            // canvas above it, the button's own object becomes the parent.
            if (auto* c = GetComponentInParent<eng::Canvas>()) canvas = c->rootCanvas()->gameObject();
            SettingsDialogScript::Open(canvas);
        },
        this);
}
