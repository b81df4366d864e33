/*
 * Shows a modal question with two buttons and keeps the current one in a function-local static
 * reference. Open loads the template, stores the reference and then calls Init, which wires the
 * buttons to Confirm and Cancel. Both answers set closing_, so a second click on either button
 * does nothing.
 */
#include "game/flow/QuitDialogScript.h"

#include "engine/app/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/UIAnimationHelper.h"

LIUYAN_COMPONENT(QuitDialogScript)

namespace {
eng::Ref<QuitDialogScript>& Open_() {
    static eng::Ref<QuitDialogScript> d;
    return d;
}
}  // namespace

void QuitDialogScript::Fields(eng::FieldIO& io) {
    io("mask", mask)("panel", panel)("btnconfirm", btnconfirm)("btncancel", btncancel);
}

QuitDialogScript* QuitDialogScript::Current() {
    // A dialog that is closing counts as none, so Open can create a new one while the old one
    // still plays its exit.
    QuitDialogScript* d = Open_().Get();
    return d && !d->closing_ ? d : nullptr;
}

QuitDialogScript* QuitDialogScript::Open(eng::GameObject* canvas) {
    if (Current()) return nullptr;
    auto tpl = eng::Resources::LoadTemplate(TemplatePath);
    if (!tpl) return nullptr;
    eng::GameObject* go = eng::GameObject::Instantiate(*tpl, canvas);
    auto* d = go->GetComponent<QuitDialogScript>();
    if (!d) {
        Destroy(go);
        return nullptr;
    }
    Open_() = eng::Ref<QuitDialogScript>(d);
    d->Init();
    return d;
}

void QuitDialogScript::Init() {
    UI::AnimationHelper::PopIn(panel.Get(), mask.Get());
    if (auto* b = btnconfirm.Get()) b->AddListener([this] { Confirm(); }, this);
    if (auto* b = btncancel.Get()) b->AddListener([this] { Cancel(); }, this);
}

void QuitDialogScript::Confirm() {
    if (closing_) return;
    closing_ = true;
    eng::Engine::Instance().Quit();
}

void QuitDialogScript::Cancel() {
    if (closing_) return;
    closing_ = true;
    // Destroying waits for the end of the pop-out, because the panel and mask it animates must
    // live that long.
    UI::AnimationHelper::PopOut(panel.Get(), mask.Get(), eng::Bind(this, [this] { Destroy(gameObject()); }));
}
