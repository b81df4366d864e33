#include "game/results/LoseResultScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/StageBase.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "game/progress/Local.h"

void LoseResultScript::Init(StageBase* stage, const ILife* player) {
    if (auto* back = MainBackHelper::GetMainBack()) back->ChangeLose();
    RewardList list;
    if (stage) list = stage->GetGemReward(false);
    QueueTiles(list, [this](const std::string& s, const RewardItemModel& m) { setReward(s, m); });
    // Why it was lost: the only way to lose is the hit points running out.
    if (auto* t = reasonText.Get()) t->SetText(Local::GetUILocal(UIText::LoseReasonHp));
    StartRoutine(show());
    if (stage) SaveOutcome(false, *stage, player, &list, nullptr, nullptr);
}

eng::Routine LoseResultScript::show() {
    eng::Vec3 crownPos = BeginEntrance();
    if (auto* b = border.Get()) b->transform().SetLocalScale({1, 0, 0});
    co_await eng::Wait(0.3f);

    if (auto* b = border.Get()) eng::Tween::Scale(b, {1, 1, 0}, 0.3f);
    co_await eng::Wait(0.1f);

    RaiseCrownAndWings(crownPos);
    co_await eng::Wait(0.5f);

    StartRoutine(setNormalReward());
}

eng::Routine LoseResultScript::setNormalReward() {
    eng::Routine tiles = PlayQueue();
    co_await tiles;
    WireConfirm();
}

void LoseResultScript::FinishLook() {
    if (auto* b = border.Get()) {
        eng::Tween::Cancel(b);
        b->transform().SetLocalScale({1, 1, 0});
    }
}

void LoseResultScript::Fields(eng::FieldIO& io) {
    io("mask", mask)("Banner", Banner)("Crown", Crown)("LeftWing", LeftWing)("RightWing", RightWing)(
        "normalRewardPrefab", normalRewardPrefab)("normalRewardContainer", normalRewardContainer)(
        "btnConfirm", btnConfirm)("RareBorder", RareBorder)("LengdaryBorder", LengdaryBorder)("border", border);
    io("btnRetry", btnRetry)("reasonText", reasonText);
}

LIUYAN_COMPONENT(LoseResultScript)
