/*
 * Flies power balls to a stage's progress bar and reports the texts it shows. The arrived
 * callback, which may be empty, runs on landing, or at once when there is no ball template.
 */
#include "game/battle/ProgressBarBase.h"

#include "engine/core/Bind.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/battle/PowerBallBase.h"

void ProgressBarBase::FlyBall(const eng::TemplateRef<PowerBallBase>& powerPrefab, CollectPowerColor color,
                              eng::Vec3 objPos, eng::Vec3 target, const std::function<void()>& arrived) {
    if (!powerPrefab.tpl) {
        if (arrived) arrived();
        return;
    }
    // A typed reference's template has the component on its root.
    auto* ball = Instantiate<PowerBallBase>(*powerPrefab.tpl);
    ball->Init(color);
    ball->transform().SetPosition(objPos);
    eng::Ref<PowerBallBase> ballRef(ball);
    // The ball goes whether or not the bar is still there to take its power.
    auto land = eng::Bind(this, [arrived] {
        if (arrived) arrived();
    });
    // The target keeps objPos.z, so the ball stays at one depth for the whole flight.
    eng::Tween::Move(ball->gameObject(), {target.x, target.y, objPos.z}, 1)
        .SetEase(eng::EaseType::InExpo)
        .OnComplete([land, ballRef]() mutable {
            land();
            if (ballRef) Destroy(ballRef->gameObject());
        });
}

std::vector<std::string> ProgressBarBase::ShownTexts() const {
    std::vector<std::string> out;
    if (!activeInHierarchy()) return out;
    // Disabled, hidden, empty and fully transparent texts are left out, so a text faded to alpha 0
    // counts as not shown.
    for (auto* t : GetComponentsInChildren<eng::Text>())
        if (t->enabled() && t->activeInHierarchy() && !t->text.empty() && t->color.a > 0) out.push_back(t->text);
    return out;
}
