/*
 * Runs a pop-up with two panels that swap by folding flat and unfolding along y. Init opens the
 * first panel and then hooks up the buttons; Quit and Restart both go through AskConfirm, which
 * stores the command that Confirm later carries out. Confirm and Close are the two ways out: each
 * sets closing_, which is not cleared here, and from then on the button handlers do nothing.
 */
#include "game/presentation/ConfigDialogScript.h"

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SceneHelper.h"
#include "game/common/UIAnimationHelper.h"
#include "game/presentation/SettingsDialogScript.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "game/progress/Local.h"
#include "game/state/GameManager.h"

LIUYAN_COMPONENT(ConfigDialogScript)

namespace {
// Squashes the panel to zero height, keeping its x and z scale. A missing panel calls done at
// once, so the steps that wait for the fold still happen.
void Fold(eng::GameObject* panel, float time, std::function<void()> done = nullptr) {
    if (!panel) {
        if (done) done();
        return;
    }
    eng::Vec3 s = panel->transform().localScale();
    auto t = eng::Tween::Scale(panel, {s.x, 0, s.z}, time);
    if (done) t.OnComplete(std::move(done));
}

void Unfold(eng::GameObject* panel, float time, std::function<void()> done = nullptr) {
    if (!panel) {
        if (done) done();
        return;
    }
    eng::Vec3 s = panel->transform().localScale();
    // OutBack carries the height slightly past 1 before it settles, which gives the panel a small
    // bounce.
    auto t = eng::Tween::Scale(panel, {s.x, 1, s.z}, time).SetEase(eng::EaseType::OutBack);
    if (done) t.OnComplete(std::move(done));
}
}  // namespace

void ConfigDialogScript::Fields(eng::FieldIO& io) {
    io("mask", mask)("ConfigDialog", ConfigDialog)("ConfirmDialog", ConfirmDialog)("btnrestart", btnrestart)(
        "btnquit", btnquit)("btnclose", btnclose)("confirmInfo", confirmInfo)("btnconfirm", btnconfirm)("btncancel",
                                                                                                        btncancel);
    io("btnsettings", btnsettings)("btncontinue", btncontinue);
}

void ConfigDialogScript::Init(std::function<void()> closeAction) {
    CloseAction = std::move(closeAction);
    // Both panels start at full width and no height, because Unfold animates y alone and keeps x
    // as it finds it.
    for (auto* panel : {ConfigDialog.Get(), ConfirmDialog.Get()})
        if (panel) panel->transform().SetLocalScale({1, 0, 0});
    UI::AnimationHelper::Hide(mask.Get());
    UI::AnimationHelper::ChangeAlpha(mask.Get(), 0.1f, 0, 0, 0.75f);
    // The buttons get their listeners only after the panel has unfolded, so a tap during the
    // opening 0.1 seconds has no effect.
    Unfold(ConfigDialog.Get(), 0.1f, eng::Bind(this, &ConfigDialogScript::WireButtons));
}

void ConfigDialogScript::WireButtons() {
    auto wire = [this](eng::Button* b, void (ConfigDialogScript::*fn)()) {
        if (!b) return;
        b->AddListener([this, fn] { (this->*fn)(); }, this);
    };
    wire(btnrestart.Get(), &ConfigDialogScript::Restart);
    wire(btnquit.Get(), &ConfigDialogScript::Quit);
    wire(btnclose.Get(), &ConfigDialogScript::Close);
    wire(btncontinue.Get(), &ConfigDialogScript::Close);
    wire(btnconfirm.Get(), &ConfigDialogScript::Confirm);
    wire(btncancel.Get(), &ConfigDialogScript::Cancel);
    wire(btnsettings.Get(), &ConfigDialogScript::OpenSettings);
}

void ConfigDialogScript::OpenSettings() {
    if (closing_) return;
    // Settings open beside this dialog under the same parent, or under the dialog itself when it
    // has no parent.
    eng::GameObject* canvas = gameObject()->parent() ? gameObject()->parent() : gameObject();
    SettingsDialogScript::Open(canvas);
}

void ConfigDialogScript::AskConfirm(std::int32_t command, const std::string& info) {
    if (closing_) return;
    // Kept until Confirm reads it; a later Quit or Restart overwrites it, and Cancel leaves it
    // alone.
    cmd = command;
    if (auto* t = confirmInfo.Get()) t->SetText(info);
    Fold(ConfigDialog.Get(), 0.05f);
    Unfold(ConfirmDialog.Get(), 0.1f);
}

void ConfigDialogScript::Quit() { AskConfirm(QuitCmd, Local::GetUILocal(UIText::ConfirmQuitBattle)); }

void ConfigDialogScript::Restart() { AskConfirm(RestartCmd, Local::GetUILocal(UIText::ConfirmRestartBattle)); }

void ConfigDialogScript::Cancel() {
    if (closing_) return;
    Fold(ConfirmDialog.Get(), 0.05f);
    Unfold(ConfigDialog.Get(), 0.1f);
}

void ConfigDialogScript::Confirm() {
    if (closing_) return;
    // Set before the fold starts, so a second tap during the animation cannot leave the battle
    // twice.
    closing_ = true;
    // Copied so that the callback holds the value itself and needs nothing from the dialog when
    // the fold ends.
    const std::int32_t command = cmd;
    Fold(ConfirmDialog.Get(), 0.05f, [command] {
        // Nothing won in this battle is kept, whichever way it is left.
        GameManager::Instance().AbandonBattle();
        const std::string& scene = command == RestartCmd ? SceneHelper::BattleSceneName : SceneHelper::StageSceneName;
        if (auto* back = MainBackHelper::GetMainBack()) back->Jump(scene);
    });
}

void ConfigDialogScript::Close() {
    if (closing_) return;
    closing_ = true;
    UI::AnimationHelper::ChangeAlpha(mask.Get(), 0.1f, 0, 0.75f, 0);
    // The close action is moved out of its member before it is called, so it runs at most once.
    // The dialog destroys itself only if that call has left it alive.
    Fold(ConfigDialog.Get(), 0.1f, eng::Bind(this, [this] {
             eng::Ref<ConfigDialogScript> self(this);  // the close action may destroy the dialog
             if (auto close = std::exchange(CloseAction, nullptr)) close();
             if (self) Destroy(gameObject(), 0.1f);
         }));
}
