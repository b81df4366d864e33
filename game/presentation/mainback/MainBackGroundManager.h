#pragma once
#include <cstdint>
#include <string>

class ShowConsumeScript;

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class AudioSource;
}
class GameManager;
class NoticeDialogScript;

// The one object that survives every scene change. It owns the music and
// its cross-fades, the mask that covers a scene change, and the container of
// the material-spent pop-ups, and shows the notices posted on the
// NoticeBoard, one at a time over every scene. Found by the tag
// "MainBackground".
class MainBackGroundManager : public eng::Component {
public:
    // Full-screen cover shown while a scene change runs.
    eng::Ref<eng::GameObject> jumpMask;
    eng::AudioClipRef MainClip;
    eng::AudioClipRef BattleClip;
    eng::AudioClipRef BossClip;
    eng::AudioClipRef BossReadyClip;
    eng::AudioClipRef winClip;
    eng::AudioClipRef loseClip;
    eng::TemplateRef<ShowConsumeScript> consumePrefab;
    eng::Ref<eng::GameObject> consumeContainer;
    eng::Ref<eng::AudioSource> audio;
    // NoticeDialogScript template and the canvas it opens on.
    eng::TemplateRef<NoticeDialogScript> noticePrefab;
    eng::Ref<eng::GameObject> noticeContainer;
    // The normal music volume.
    float totalVol = 0.3f;

    static constexpr float MaskFadeTime = 0.2f;
    static constexpr float MusicFadeTime = 0.5f;

    void Init();
    // Covers the screen, loads `sceneName` and uncovers it.
    void Jump(const std::string& sceneName);

    void PlayMain();
    void StopPlay();
    void ChangeBattle();
    void ChangeBossReady();
    void ChangeBoss();
    void ChangeMain();
    void ChangeWin();
    void ChangeLose();

    void ConsumeMaterial(const std::string& icon, std::int32_t num);
    // Shows what the game state spends from now on (once, however often asked).
    void Follow(GameManager& state);

    // Opens the oldest waiting notice once none is open.
    void Update() override;
    // The notice on screen, or null.
    NoticeDialogScript* OpenNotice() const;

    void Fields(eng::FieldIO& io) override;

private:
    enum class LoopSetting { Keep, Off, On };
    // Fades out from totalVol, then starts `clip` and fades in to `volume`.
    void ChangeMusic(const eng::AudioClipRef& clip, LoopSetting loop, float volume);
    void StartMusic(const eng::AudioClipRef& clip, LoopSetting loop, float volume);
    void FadeVolume(float from, float to, float time, std::function<void()> done);
    void FadeMask(float from, float to, std::function<void()> done);

    eng::TweenHandle musicTween_;
    eng::Ref<NoticeDialogScript> notice_;
};
