#include "game/presentation/DialogScript.h"

#include "engine/core/Bind.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/ControlHelper.h"
#include "game/common/UIAnimationHelper.h"

LIUYAN_COMPONENT(DialogScript)

void DialogScript::Fields(eng::FieldIO& io) {
    io("border", border)("trigger", trigger)("message", message)("Contents", Contents)("AutoCloseTime", AutoCloseTime)(
        "showtime", showtime)("hidetime", hidetime);
}

void DialogScript::Init(eng::Vec3 pos, std::vector<std::string> contents, std::function<void()> finishAction) {
    Contents = std::move(contents);
    FinishAction = std::move(finishAction);
    index = 0;
    transform().SetPosition({pos.x, pos.y, 0});
    UI::AnimationHelper::Hide(border.Get());
    UI::AnimationHelper::Hide(trigger.Get());
    UI::AnimationHelper::Hide(message.Get());
    startShow();
}

void DialogScript::startShow() {
    currentTime = 0;
    isRunning = true;
    if (index < 0 || index >= static_cast<std::int32_t>(Contents.size())) {
        // Nothing (left) to say: end as if the last text had closed.
        hideContent();
        return;
    }
    if (auto* m = message.Get()) m->SetText(Contents[index]);
    UI::AnimationHelper::Show(border.Get(), showtime, 0);
    UI::AnimationHelper::Show(trigger.Get(), showtime, 0);
    auto shown = eng::Bind(this, [this] {
        isRunning = false;
        index += 1;
    });
    if (message)
        UI::AnimationHelper::Show(message.Get(), showtime, 0, 1, shown);
    else
        shown();
}

void DialogScript::Update() {
    if (isRunning) return;
    currentTime += eng::Time::deltaTime();
    if (currentTime >= AutoCloseTime || ControlHelper::TouchDown()) hideContent();
}

void DialogScript::hideContent() {
    isRunning = true;
    currentTime = 0;
    UI::AnimationHelper::Hide(border.Get(), hidetime, 0);
    UI::AnimationHelper::Hide(trigger.Get(), hidetime, 0);
    auto hidden = eng::Bind(this, [this] {
        if (index < static_cast<std::int32_t>(Contents.size())) {
            startShow();
            return;
        }
        eng::Ref<DialogScript> self(this);  // the finish action may destroy the dialog
        if (auto finish = std::exchange(FinishAction, nullptr)) finish();
        if (self) eng::GameObject::Destroy(gameObject(), 0.5f);
    });
    if (message)
        UI::AnimationHelper::Hide(message.Get(), hidetime, 0, hidden);
    else
        hidden();
}
