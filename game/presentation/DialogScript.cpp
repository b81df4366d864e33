#include "game/presentation/DialogScript.h"

#include <cmath>
#include "engine/core/Bind.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRect.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ObjectBase.h"
#include "game/common/ControlHelper.h"
#include "game/common/UIAnimationHelper.h"
#include "game/presentation/BattleUIManager.h"
#include "game/presentation/LinkTargetScript.h"
#include "game/stages/scripts/Stage_1_1_Script.h"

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
    PlaceClear();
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

std::vector<eng::Vec2> DialogScript::KeepClearPoints() const {
    std::vector<eng::Vec2> out;
    BattleUIManager* ui = nullptr;
    if (auto* scene = eng::World::ActiveScene())
        for (auto& root : scene->Roots())
            if (!ui) ui = root->GetComponentInChildren<BattleUIManager>();
    if (!ui) return out;
    auto world = [&](eng::Vec3 p) { out.push_back(eng::UI::WorldToScreenPoint(p)); };
    // The chain and the damage number over its end.
    if (auto* t = ui->linkTarget.Get(); t && t->isShowing) {
        world(t->transform().position());
        if (auto* n = t->AttackNum.Get()) world(n->transform().position());
    }
    if (BattleManager* battle = ui->BATTLE_MANAGER) {
        for (auto& o : battle->LinkList())
            if (o) world(o->transform().position());
        if (auto* stage = dynamic_cast<Stage_1_1_Script*>(battle->CurrentStage()))
            if (auto* h = stage->hand.Get(); h && h->activeInHierarchy()) world(h->transform().position());
    }
    if (auto* b = ui->BtnConfirmLink())
        if (auto* r = b->gameObject()->GetComponent<eng::UIRect>()) out.push_back(r->ScreenPosition());
    return out;
}

void DialogScript::PlaceClear() {
    auto* b = border.Get();
    auto* rootRect = gameObject()->GetComponent<eng::UIRect>();
    auto* bubble = b ? b->gameObject()->GetComponent<eng::UIRect>() : nullptr;
    if (!bubble || !rootRect) return;
    if (!homeKnown_) {
        homeKnown_ = true;
        home_ = b->transform().localPosition();
    }
    eng::Vec2 anchor = rootRect->ScreenPosition();
    std::vector<eng::Vec2> avoid = KeepClearPoints();
    avoid.push_back(anchor);
    // Nearest first: the authored side, then higher, then the other sides.
    std::vector<eng::Vec2> offsets;
    for (float dy : {home_.y, home_.y + 200, home_.y + 400, home_.y + 600, -home_.y, -home_.y - 200, -home_.y - 400,
                     -home_.y - 600})
        for (float dx : {home_.x, -home_.x, 0.f}) offsets.push_back({dx, dy});
    constexpr float kClear = 100, kEdge = 10, kWidth = 1080, kHeight = 1920;
    eng::Vec2 half{bubble->size.x / 2, bubble->size.y / 2};
    for (auto& o : offsets) {
        eng::Vec2 c{anchor.x + o.x, anchor.y + o.y};
        if (c.x - half.x < kEdge || c.x + half.x > kWidth - kEdge || c.y - half.y < kEdge ||
            c.y + half.y > kHeight - kEdge)
            continue;
        bool clear = true;
        for (auto& p : avoid)
            if (std::abs(p.x - c.x) < half.x + kClear && std::abs(p.y - c.y) < half.y + kClear) clear = false;
        if (!clear) continue;
        b->transform().SetLocalPosition({o.x, o.y, home_.z});
        return;
    }
    b->transform().SetLocalPosition(home_);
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
