#include "game/results/ResultScreenBase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ILife.h"
#include "game/common/SceneHelper.h"
#include "game/common/UIAnimationHelper.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "game/results/RewardTileHelper.h"
#include "game/stages/StageBase.h"
#include "game/state/GameManager.h"

void ResultScreenBase::Init(BattleManager* battleManager) {
    BATTLE_MANAGER = battleManager;
    StageBase* stage = battleManager ? battleManager->CurrentStage() : nullptr;
    const ILife* player = battleManager ? battleManager->Player() : nullptr;
    Init(stage, player);
}

bool ResultScreenBase::SaveOutcome(bool win, StageBase& stage, const ILife* player, RewardList* list,
                                   RewardList* normal, RewardList* advance) {
    auto& gm = GameManager::Instance();
    if (player) {
        outcomeSaved_ = gm.SavePlayerAfterBattle(win, *player, stage, list, normal, advance);
    } else {
        BattleOutcome outcome{0, 0, stage.StageAreaNum, stage.StageNum, stage.StageTag};
        outcomeSaved_ = gm.SavePlayerAfterBattle(win, outcome, list, normal, advance);
    }
    return outcomeSaved_;
}

eng::Vec3 ResultScreenBase::BeginEntrance() {
    UI::AnimationHelper::Show(mask.Get(), 0.3f, 0);
    UI::AnimationHelper::Show(Banner.Get(), 0.8f, 0);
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
    return crownPos;
}

void ResultScreenBase::RaiseCrownAndWings(eng::Vec3 crownPos) {
    if (auto* c = Crown.Get()) {
        UI::AnimationHelper::Show(c, 0.3f, 0);
        eng::Tween::MoveLocalY(c->gameObject(), crownPos.y, 0.3f);
    }
    UI::AnimationHelper::Show(LeftWing.Get(), 0.5f, 0);
    UI::AnimationHelper::Show(RightWing.Get(), 0.5f, 0);
    eng::Ref<eng::Image> left = LeftWing, right = RightWing;
    eng::Tween::Value(gameObject(), 30, 0, 0.5f).SetEase(eng::EaseType::OutBack).OnUpdate([left, right](float v) {
        if (auto* l = left.Get()) l->transform().SetLocalRotation(v);
        if (auto* r = right.Get()) r->transform().SetLocalRotation(-v);
    });
}

eng::Routine ResultScreenBase::ShowTiles(RewardList list, TileSetter set) {
    for (const auto& entry : list) {
        std::string sprite = RewardTileHelper::ShowSprite(entry);
        if (sprite.empty()) continue;
        set(sprite, entry);
        co_await eng::Wait(0.3f);
    }
}

void ResultScreenBase::WireConfirm() {
    if (auto* b = btnConfirm.Get()) {
        eng::Ref<ResultScreenBase> self(this);
        b->AddListener([self] {
            if (self) self->Confirm();
        });
    }
    confirmReady_ = true;
}

void ResultScreenBase::setReward(const std::string& sprite, const RewardItemModel& model) {
    auto* tile = RewardTileHelper::MakeTile(normalRewardPrefab, normalRewardContainer.Get(), sprite, model);
    setBorder(RewardTileHelper::BorderOf(tile), model);
}

void ResultScreenBase::setBorder(eng::Image* border, const RewardItemModel& model) {
    RewardTileHelper::SetBorder(border, model, RareBorder, LengdaryBorder);
}

void ResultScreenBase::Confirm() {
    // One way back, however often the button is pressed.
    if (confirmed_) return;
    confirmed_ = true;
    if (auto* back = MainBackHelper::GetMainBack()) {
        back->ChangeMain();
        back->Jump(SceneHelper::StageSceneName);
    }
}
