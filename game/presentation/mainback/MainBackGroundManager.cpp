/*
 * Drives music, scene changes, spending pop-ups and notices from one long-lived object. The Change
 * methods all pass through ChangeMusic, which fades the old clip out and hands over to StartMusic;
 * every volume fade shares musicTween_, so a new one displaces the last. Jump chains mask fade,
 * scene load and uncovering through callbacks. Pop-ups arrive by subscription to the game state,
 * while notices are polled in Update. Init has to run first to fetch the audio source and clear
 * the mask.
 */
#include "game/presentation/mainback/MainBackGroundManager.h"

#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Canvas.h"
#include "game/common/AnimationHelper.h"
#include "game/common/NoticeBoard.h"
#include "game/common/SceneHelper.h"
#include "game/presentation/NoticeDialogScript.h"
#include "game/presentation/mainback/ShowConsumeScript.h"
#include "game/state/GameManager.h"

namespace {

// Finds the fadeable components by casting, since not every component is a ColorTarget. Dead ones
// are left out, and a null object gives an empty list, so callers need no check of their own.
std::vector<eng::ColorTarget*> ColorTargetsOf(eng::GameObject* obj) {
    std::vector<eng::ColorTarget*> out;
    if (!obj) return out;
    for (auto& c : obj->Components())
        if (auto* t = dynamic_cast<eng::ColorTarget*>(c.get()); t && c->Alive()) out.push_back(t);
    return out;
}

}  // namespace

void MainBackGroundManager::Init() {
    audio = GetComponent<eng::AudioSource>();
    for (auto* t : ColorTargetsOf(jumpMask)) AnimationHelper::SetAlpha(t, 0);
}

void MainBackGroundManager::Jump(const std::string& sceneName) {
    if (!jumpMask) {
        SceneHelper::SceneLoad(this, sceneName);
        return;
    }
    jumpMask->SetActive(true);
    // Each step waits for the one before: 0.2 seconds to cover, then the load, then 0.2 to
    // uncover. Loading any earlier would show the scene change through a half-clear mask.
    FadeMask(0, 1, [this, sceneName] {
        SceneHelper::SceneLoad(this, sceneName, [this] {
            FadeMask(1, 0, [this] {
                if (jumpMask) jumpMask->SetActive(false);
            });
        });
    });
}

void MainBackGroundManager::FadeMask(float from, float to, std::function<void()> done) {
    AnimationHelper::FadeTargets(jumpMask, ColorTargetsOf(jumpMask), from, to, MaskFadeTime, 0, std::move(done));
}

void MainBackGroundManager::FadeVolume(float from, float to, float time, std::function<void()> done) {
    musicTween_.Cancel();
    if (audio) audio->SetVolume(from);
    // The tween keeps its own Ref and tests it on each update, so a source destroyed during the
    // fade is skipped.
    eng::Ref<eng::AudioSource> source = audio;
    musicTween_ = eng::Tween::Value(gameObject(), from, to, time).OnUpdate([source](float v) {
        if (source) source->SetVolume(v);
    });
    if (done) musicTween_.OnComplete(std::move(done));
}

void MainBackGroundManager::StartMusic(const eng::AudioClipRef& clip, LoopSetting loop, float volume) {
    if (!audio) return;
    // Keep leaves the loop flag as the previous clip set it.
    if (loop != LoopSetting::Keep) audio->loop = loop == LoopSetting::On;
    audio->clip = clip;
    // Silenced before Play, so the new clip does not start at the old one's volume.
    audio->SetVolume(0);
    audio->Play();
    FadeVolume(0, volume, MusicFadeTime, nullptr);
}

// The old clip fades for 0.5 seconds and the new one rises for another 0.5, so the full volume is
// reached about a second after the call.
void MainBackGroundManager::ChangeMusic(const eng::AudioClipRef& clip, LoopSetting loop, float volume) {
    // A later change replaces an unfinished one, so two clips never fight over the volume.
    FadeVolume(totalVol, 0, MusicFadeTime, [this, clip, loop, volume] { StartMusic(clip, loop, volume); });
}

// Unlike ChangeMain, this starts the clip at once, with no fade-out before it.
void MainBackGroundManager::PlayMain() {
    musicTween_.Cancel();
    StartMusic(MainClip, LoopSetting::Keep, totalVol);
}

// Sharing musicTween_ means this also displaces a clip change still waiting for its fade-out.
void MainBackGroundManager::StopPlay() { FadeVolume(totalVol, 0, 1.0f, nullptr); }

void MainBackGroundManager::ChangeBattle() { ChangeMusic(BattleClip, LoopSetting::Keep, totalVol); }
void MainBackGroundManager::ChangeBossReady() { ChangeMusic(BossReadyClip, LoopSetting::Off, 0.8f); }
void MainBackGroundManager::ChangeBoss() { ChangeMusic(BossClip, LoopSetting::On, 0.8f); }
void MainBackGroundManager::ChangeMain() { ChangeMusic(MainClip, LoopSetting::On, totalVol); }
void MainBackGroundManager::ChangeWin() { ChangeMusic(winClip, LoopSetting::Off, 1.0f); }
void MainBackGroundManager::ChangeLose() { ChangeMusic(loseClip, LoopSetting::Off, 1.0f); }

void MainBackGroundManager::Follow(GameManager& state) {
    // Dropping an earlier subscription first keeps a repeated call from showing two pop-ups for
    // one spend.
    state.OnMaterialConsumed.Unsubscribe(this);
    state.OnMaterialConsumed.Subscribe(this, &MainBackGroundManager::ConsumeMaterial);
}

void MainBackGroundManager::ConsumeMaterial(const std::string& icon, std::int32_t num) {
    if (!consumePrefab.tpl) return;
    // Without a container the pop-up hangs under this object, which also survives scene changes.
    auto* popup =
        eng::GameObject::Instantiate(*consumePrefab.tpl, consumeContainer ? consumeContainer.Get() : gameObject());
    if (auto* show = popup->GetComponent<ShowConsumeScript>()) show->Init(icon, num);
}

void MainBackGroundManager::Update() {
    // These tests come before Take, so a notice stays on the board while another is open or no
    // template is set.
    if (notice_ || !noticePrefab.tpl || !NoticeBoard::HasPending()) return;
    Notice next = NoticeBoard::Take();
    auto* obj = eng::GameObject::Instantiate(*noticePrefab.tpl, noticeContainer ? noticeContainer.Get() : gameObject());
    auto* dialog = obj ? obj->GetComponent<NoticeDialogScript>() : nullptr;
    if (!dialog) return;
    // Over every scene, whatever order the dialog's own canvas has.
    auto* container = noticeContainer ? noticeContainer->GetComponent<eng::Canvas>() : nullptr;
    if (auto* own = obj->GetComponent<eng::Canvas>(); own && container) own->sortingOrder = container->sortingOrder;
    // Set before Init, so that the close callback, whenever it runs, clears the final value. The
    // next Update can then open the following notice.
    notice_ = dialog;
    dialog->Init(next.Title, next.Message, eng::Bind(this, [this] { notice_ = nullptr; }));
}

NoticeDialogScript* MainBackGroundManager::OpenNotice() const { return notice_.Get(); }

void MainBackGroundManager::Fields(eng::FieldIO& io) {
    io("jumpMask", jumpMask);
    io("MainClip", MainClip);
    io("BattleClip", BattleClip);
    io("BossClip", BossClip);
    io("BossReadyClip", BossReadyClip);
    io("winClip", winClip);
    io("loseClip", loseClip);
    io("consumePrefab", consumePrefab);
    io("consumeContainer", consumeContainer);
    io("audio", audio);
    io("noticePrefab", noticePrefab);
    io("noticeContainer", noticeContainer);
    io("totalVol", totalVol);
}

LIUYAN_COMPONENT(MainBackGroundManager)
