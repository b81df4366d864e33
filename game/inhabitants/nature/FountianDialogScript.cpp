/*
 * Shows the fountain's dialog, performs the drink and tells the fountain when it has closed. Init
 * stores the closing action and animates the panel open, after which the button starts either
 * drink or drinkAgain. Both routines wait and then call Close, which shrinks the panel, runs the
 * action and destroys the dialog's object. A list beside this keeps track of the enabled dialogs
 * for Open.
 */
#include "game/inhabitants/nature/FountianDialogScript.h"

#include <vector>

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/StageBase.h"
#include "game/common/ObjectAudioHelper.h"
#include "game/common/UIAnimationHelper.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/progress/Local.h"

LIUYAN_COMPONENT(FountianDialogScript)

namespace {
// A static inside the function is built on first use, so the list exists whenever a dialog first
// asks for it.
std::vector<FountianDialogScript*>& OpenDialogs() {
    static std::vector<FountianDialogScript*> open;
    return open;
}
void Forget(FountianDialogScript* d) { std::erase(OpenDialogs(), d); }
}  // namespace

const std::vector<FountianDialogScript*>& FountianDialogScript::Open() { return OpenDialogs(); }

void FountianDialogScript::OnEnable() {
    // Removing the dialog before adding it keeps it in the list once, even if it is enabled twice
    // in a row.
    Forget(this);
    OpenDialogs().push_back(this);
}

void FountianDialogScript::OnDisable() { Forget(this); }

// The list holds plain pointers, so a dialog must take itself out before it is gone.
FountianDialogScript::~FountianDialogScript() { Forget(this); }

void FountianDialogScript::Fields(eng::FieldIO& io) {
    io("btnDrink", btnDrink)("btnText", btnText)("healPS", healPS)("healClip", healClip)("mask", mask)(
        "dialog", dialog)("openClip", openClip)("closeClip", closeClip);
}

// hasDrink is fixed here from the stage's state at opening, so the tag that Drink writes later
// does not change which routine the button starts.
void FountianDialogScript::Init(std::function<void()> _action, BattleManager* battleManager, bool _hasDrink) {
    action = std::move(_action);
    _battleManager = battleManager;
    hasDrink = _hasDrink;
    UI::AnimationHelper::ChangeAlpha(mask.Get(), 0);
    UI::AnimationHelper::ChangeAlpha(mask.Get(), 0.2f, 0, 0, 0.5f);
    ObjectAudioHelper::PlayClipOneShot(gameObject(), openClip);
    if (auto* panel = dialog.Get()) {
        // z stays 1 so the panel keeps an invertible transform for touches.
        panel->transform().SetLocalScale({1, 0, 1});
        // The button gets its listener only when the 0.3 s opening has finished, so an earlier
        // press does nothing.
        eng::Tween::Scale(panel, {1, 1, 1}, 0.3f).SetEase(eng::EaseType::OutElastic).OnComplete(eng::Bind(this, [this] {
            if (auto* b = btnDrink.Get()) b->AddListener([this] { OnButton(); }, this);
        }));
    }
    if (auto* t = btnText.Get())
        t->SetText(Local::GetUILocal(hasDrink ? UIText::DrinkFountainInfoAgain : UIText::DrinkFountain));
}

void FountianDialogScript::OnButton() {
    if (hasDrink)
        StartRoutine(drinkAgain());
    else
        StartRoutine(drink());
}

// The button is switched off first so that a second press during the wait cannot heal again. Any
// non-empty tag marks the stage as drunk, and the next fountain struck there then opens its dialog
// with _hasDrink true. Without a battle manager only the effect and the sound play.
void FountianDialogScript::Drink() {
    if (auto* b = btnDrink.Get()) b->SetInteractable(false);
    if (StageBase* stage = _battleManager ? _battleManager->CurrentStage() : nullptr)
        stage->StageTag = std::string(1, '1');
    if (BattlePlayerBase* player = _battleManager ? _battleManager->Player() : nullptr) {
        player->Heal(nullptr, 1);
        player->RefreshStatusShow();
    }
    if (auto* p = healPS.Get()) p->Play();
    ObjectAudioHelper::PlayClipOneShot(gameObject(), healClip);
}

eng::Routine FountianDialogScript::drink() {
    Drink();
    // Closing destroys this object, so the wait leaves time for the heal effect. With a panel, the
    // fountain hears back about 1.2 s after the press: 1 s here and 0.2 s of shrinking.
    co_await eng::Wait(1.f);
    Close();
}

// Nothing is healed or marked; the button is only locked for the short wait before closing.
eng::Routine FountianDialogScript::drinkAgain() {
    if (auto* b = btnDrink.Get()) b->SetInteractable(false);
    co_await eng::Wait(0.1f);
    Close();
}

void FountianDialogScript::Close() {
    UI::AnimationHelper::Hide(mask.Get(), 0.2f, 0);
    eng::GameObject* obj = gameObject();
    auto done = eng::Bind(this, [this, obj] {
        // The exchange empties action before calling it, so the fountain is told at most once. It
        // runs before Destroy, while the dialog still exists.
        if (action) std::exchange(action, nullptr)();
        Destroy(obj);
    });
    if (auto* panel = dialog.Get())
        eng::Tween::Scale(panel, {1, 0, 1}, 0.2f).OnComplete(done);
    else
        done();
    ObjectAudioHelper::PlayClipOneShot(gameObject(), closeClip);
}
