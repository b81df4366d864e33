/*
 * Shows a message panel and runs one stored action when it is dismissed. Init fills the texts,
 * starts the opening and connects the button to Close. Close folds the panel, then runs the action
 * and destroys the dialog.
 */
#include "game/presentation/NoticeDialogScript.h"

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/UIAnimationHelper.h"

LIUYAN_COMPONENT(NoticeDialogScript)

void NoticeDialogScript::Fields(eng::FieldIO& io) {
    io("mask", mask)("panel", panel)("title", title)("message", message)("btnConfirm", btnConfirm);
}

void NoticeDialogScript::Init(const std::string& titleText, const std::string& messageText,
                              std::function<void()> closed) {
    closed_ = std::move(closed);
    if (auto* t = title.Get()) t->SetText(titleText);
    if (auto* m = message.Get()) m->SetText(messageText);
    UI::AnimationHelper::Hide(mask.Get());
    UI::AnimationHelper::ChangeAlpha(mask.Get(), 0.2f, 0, 0, MaskAlpha);
    if (auto* p = panel.Get()) {
        // Width starts at full size and height at zero, so the panel unfolds vertically.
        p->transform().SetLocalScale({1, 0, 0});
        eng::Tween::Scale(p, {1, 1, 1}, OpenTime).SetEase(eng::EaseType::OutBack);
    }
    // Init may run again to change the texts; the listener must be added only once.
    if (wired_) return;
    wired_ = true;
    if (auto* b = btnConfirm.Get()) b->AddListener([this] { Close(); }, this);
}

void NoticeDialogScript::Close() {
    // Guards against a second call from code, while the disabled button stops further presses.
    if (closing_) return;
    closing_ = true;
    if (auto* b = btnConfirm.Get()) b->SetInteractable(false);
    UI::AnimationHelper::ChangeAlpha(mask.Get(), CloseTime, 0, MaskAlpha, 0);
    auto done = eng::Bind(this, [this] {
        eng::Ref<NoticeDialogScript> self(this);  // the close action may destroy the dialog
        // The action is moved out of the member first, so it runs at most once and stays alive if
        // the dialog is destroyed during the call.
        if (auto action = std::exchange(closed_, nullptr)) action();
        if (self) Destroy(gameObject());
    });
    if (auto* p = panel.Get()) {
        eng::Vec3 s = p->transform().localScale();
        eng::Tween::Scale(p, {s.x, 0, s.z}, CloseTime).OnComplete(done);
    } else {
        // Without a panel there is no tween to wait for, so the dialog finishes immediately.
        done();
    }
}
