#include "game/results/WinResultScript.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

void WinResultScript::Init(BattleManager* battleManager) {
    BATTLE_MANAGER = battleManager;
    StageBase* stage = battleManager ? battleManager->CurrentStage() : nullptr;
    const ILife* player = battleManager ? battleManager->Player() : nullptr;
    Init(stage, player);
}

void WinResultScript::Init(StageBase* stage, const ILife* player) {
    if (auto* back = MainBackHelper::GetMainBack()) back->ChangeWin();
    RewardList list, normal, advance;
    if (stage) {
        list = stage->GetGemReward(true);
        normal = stage->GetNormalReward();
        // Taken before the game state marks the stage won: it decides first win.
        advance = stage->GetAdvanceReward();
    }
    StartRoutine(show(list, normal, advance));
    if (!stage) return;
    auto& gm = GameManager::Instance();
    if (player) {
        gm.SavePlayerAfterBattle(true, *player, *stage, &list, &normal, &advance);
    } else {
        BattleOutcome outcome{0, 0, stage->StageAreaNum, stage->StageNum, stage->StageTag};
        gm.SavePlayerAfterBattle(true, outcome, &list, &normal, &advance);
    }
}

eng::Routine WinResultScript::show(RewardList list, RewardList normal, RewardList advance) {
    if (auto* t = extrarewardText.Get()) t->SetActive(false);
    UI::AnimationHelper::Show(mask.Get(), 0.3f, 0);
    UI::AnimationHelper::Show(Banner.Get(), 0.8f, 0);
    UI::AnimationHelper::Show(CanvasMask.Get());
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
    co_await eng::Wait(0.5f);

    if (auto* cm = CanvasMask.Get()) {
        UI::AnimationHelper::Hide(cm, 0.3f, 0);
        eng::GameObject::Destroy(cm->gameObject(), 0.5f);
    }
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

    StartRoutine(setNormalReward(std::move(list), std::move(normal), std::move(advance)));
}

eng::Routine WinResultScript::setNormalReward(RewardList list, RewardList normal, RewardList advance) {
    for (const auto& entry : list) {
        std::string sprite = RewardTileHelper::ShowSprite(entry);
        if (sprite.empty()) continue;
        setReward(sprite, entry);
        co_await eng::Wait(0.3f);
    }
    for (const auto& entry : normal) {
        std::string sprite = RewardTileHelper::ShowSprite(entry);
        if (sprite.empty()) continue;
        setReward(sprite, entry);
        co_await eng::Wait(0.3f);
    }
    if (!advance.empty()) {
        if (auto* t = extrarewardText.Get()) t->SetActive(true);
        co_await eng::Wait(0.3f);
        for (const auto& entry : advance) {
            std::string sprite = RewardTileHelper::ShowSprite(entry);
            if (sprite.empty()) continue;
            setExtraReward(sprite, entry);
            co_await eng::Wait(0.3f);
        }
    }
    if (auto* b = btnConfirm.Get()) {
        eng::Ref<WinResultScript> self(this);
        b->AddListener([self] {
            if (self) self->Confirm();
        });
    }
    confirmReady_ = true;
}

void WinResultScript::setReward(const std::string& sprite, const RewardItemModel& model) {
    auto* tile = RewardTileHelper::MakeTile(normalRewardPrefab, normalRewardContainer.Get(), sprite, model);
    setBorder(RewardTileHelper::BorderOf(tile), model);
}

void WinResultScript::setExtraReward(const std::string& sprite, const RewardItemModel& model) {
    auto* tile = RewardTileHelper::MakeTile(extraRewardPrefab, ExtraRewardContainer.Get(), sprite, model);
    setBorder(RewardTileHelper::BorderOf(tile), model);
}

void WinResultScript::setBorder(eng::Image* border, const RewardItemModel& model) {
    RewardTileHelper::SetBorder(border, model, RareBorder, LengdaryBorder);
}

void WinResultScript::Confirm() {
    // One way back, however often the button is pressed.
    if (confirmed_) return;
    confirmed_ = true;
    if (auto* back = MainBackHelper::GetMainBack()) {
        back->ChangeMain();
        back->Jump(SceneHelper::StageSceneName);
    }
}

void WinResultScript::Fields(eng::FieldIO& io) {
    io("mask", mask)("extrarewardText", extrarewardText)("Banner", Banner)("CanvasMask", CanvasMask)("Crown", Crown)(
        "LeftWing", LeftWing)("RightWing", RightWing)("normalRewardPrefab", normalRewardPrefab)(
        "normalRewardContainer", normalRewardContainer)("btnConfirm", btnConfirm)("extraRewardPrefab",
                                                                                   extraRewardPrefab)(
        "ExtraRewardContainer", ExtraRewardContainer)("RareBorder", RareBorder)("LengdaryBorder", LengdaryBorder);
}

LIUYAN_COMPONENT(WinResultScript)
