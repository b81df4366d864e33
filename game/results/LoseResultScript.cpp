#include "game/results/LoseResultScript.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ILife.h"
#include "game/flow/SceneHelper.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/presentation/helpers/UIAnimationHelper.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "game/results/RewardTileHelper.h"
#include "game/stages/StageBase.h"
#include "game/state/GameManager.h"

void LoseResultScript::Init(BattleManager* battleManager) {
    BATTLE_MANAGER = battleManager;
    StageBase* stage = battleManager ? battleManager->CurrentStage() : nullptr;
    const ILife* player = battleManager ? battleManager->Player() : nullptr;
    Init(stage, player);
}

void LoseResultScript::Init(StageBase* stage, const ILife* player) {
    if (auto* back = MainBackHelper::GetMainBack()) back->ChangeLose();
    RewardList list;
    if (stage) list = stage->GetGemReward(false);
    StartRoutine(show(list));
    if (!stage) return;
    auto& gm = GameManager::Instance();
    if (player) {
        gm.SavePlayerAfterBattle(false, *player, *stage, &list, nullptr, nullptr);
    } else {
        BattleOutcome outcome{0, 0, stage->StageAreaNum, stage->StageNum, stage->StageTag};
        gm.SavePlayerAfterBattle(false, outcome, &list, nullptr, nullptr);
    }
}

eng::Routine LoseResultScript::show(RewardList list) {
    UI::AnimationHelper::Show(mask.Get(), 0.3f, 0);
    UI::AnimationHelper::Show(Banner.Get(), 0.8f, 0);
    if (auto* b = border.Get()) b->transform().SetLocalScale({1, 0, 0});
    if (auto* l = LeftWing.Get()) {
        UI::AnimationHelper::Hide(l);
        l->transform().SetLocalRotation(30);
    }
    if (auto* r = RightWing.Get()) {
        UI::AnimationHelper::Hide(r);
        r->transform().SetLocalRotation(-30);
    }
    eng::Vec3 crownPos;
    if (auto* c = Crown.Get()) {
        UI::AnimationHelper::Hide(c);
        crownPos = c->transform().localPosition();
        c->transform().SetLocalPosition({crownPos.x, 0.9f * crownPos.y, 0});
    }
    co_await eng::Wait(0.3f);

    if (auto* b = border.Get()) eng::Tween::Scale(b, {1, 1, 0}, 0.3f);
    co_await eng::Wait(0.1f);

    if (auto* c = Crown.Get()) {
        UI::AnimationHelper::Show(c, 0.3f, 0);
        eng::Tween::MoveLocalY(c->gameObject(), crownPos.y, 0.3f);
    }
    UI::AnimationHelper::Show(LeftWing.Get(), 0.5f, 0);
    UI::AnimationHelper::Show(RightWing.Get(), 0.5f, 0);
    eng::Ref<eng::Image> left = LeftWing, right = RightWing;
    eng::Tween::Value(gameObject(), 30, 0, 0.5f)
        .SetEase(eng::EaseType::OutBack)
        .OnUpdate([left, right](float v) {
            if (auto* l = left.Get()) l->transform().SetLocalRotation(v);
            if (auto* r = right.Get()) r->transform().SetLocalRotation(-v);
        });
    co_await eng::Wait(0.5f);

    StartRoutine(setNormalReward(std::move(list)));
}

eng::Routine LoseResultScript::setNormalReward(RewardList list) {
    for (const auto& entry : list) {
        std::string sprite = RewardTileHelper::ShowSprite(entry);
        if (sprite.empty()) continue;
        setReward(sprite, entry);
        co_await eng::Wait(0.3f);
    }
    if (auto* b = btnConfirm.Get()) {
        eng::Ref<LoseResultScript> self(this);
        b->AddListener([self] {
            if (self) self->Confirm();
        });
    }
    confirmReady_ = true;
}

void LoseResultScript::setReward(const std::string& sprite, const RewardItemModel& model) {
    auto* tile = RewardTileHelper::MakeTile(normalRewardPrefab, normalRewardContainer.Get(), sprite, model);
    setBorder(RewardTileHelper::BorderOf(tile), model);
}

void LoseResultScript::setBorder(eng::Image* img, const RewardItemModel& model) {
    RewardTileHelper::SetBorder(img, model, RareBorder, LengdaryBorder);
}

void LoseResultScript::Confirm() {
    if (confirmed_) return;
    confirmed_ = true;
    if (auto* back = MainBackHelper::GetMainBack()) {
        back->ChangeMain();
        back->Jump(SceneHelper::StageSceneName);
    }
}

void LoseResultScript::Fields(eng::FieldIO& io) {
    io("mask", mask)("Banner", Banner)("Crown", Crown)("LeftWing", LeftWing)("RightWing", RightWing)(
        "normalRewardPrefab", normalRewardPrefab)("normalRewardContainer", normalRewardContainer)(
        "btnConfirm", btnConfirm)("RareBorder", RareBorder)("LengdaryBorder", LengdaryBorder)("border", border);
}

LIUYAN_COMPONENT(LoseResultScript)
