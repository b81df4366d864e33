/*
 * Collects the stage's three reward lists, queues one run of tile steps from them and starts the
 * routine that shows the screen. Gem and normal rewards share a container, while advance rewards
 * get their own under a heading that a queued step reveals. The look methods override the base
 * class's hooks and deal only with the canvas mask, which is shown first and destroyed later.
 */
#include "game/results/WinResultScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/StageBase.h"
#include "game/common/UIAnimationHelper.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "game/results/RewardTileHelper.h"

void WinResultScript::Init(StageBase* stage, const ILife* player) {
    if (auto* back = MainBackHelper::GetMainBack()) back->ChangeWin();
    RewardList list, normal, advance;
    if (stage) {
        list = stage->GetGemReward(true);
        normal = stage->GetNormalReward();
        // Taken before the game state marks the stage won: it decides first win.
        advance = stage->GetAdvanceReward();
    }
    TileSetter normalTile = [this](const std::string& s, const RewardItemModel& m) { setReward(s, m); };
    QueueTiles(list, normalTile);
    QueueTiles(normal, normalTile);
    if (!advance.empty()) {
        // The step runs later and may outlive the heading, so it holds a reference and tests it
        // then.
        eng::Ref<eng::GameObject> heading = extrarewardText;
        QueueStep([heading] {
            if (heading) heading->SetActive(true);
        });
        QueueTiles(advance, [this](const std::string& s, const RewardItemModel& m) { setExtraReward(s, m); });
    }
    // Hidden before the routine starts; with no advance rewards no step turns it on again.
    if (auto* t = extrarewardText.Get()) t->SetActive(false);
    StartRoutine(show());
    // Gets the same lists the tiles were queued from, so what is shown matches what is handed
    // over. Without a stage the screen still plays, with no rewards, and nothing is saved.
    if (stage) SaveOutcome(true, *stage, player, &list, &normal, &advance);
}

float WinResultScript::OpenLook() {
    UI::AnimationHelper::Show(CanvasMask.Get());
    return 0.5f;
}

void WinResultScript::UnveilLook() {
    if (auto* cm = CanvasMask.Get()) {
        UI::AnimationHelper::Hide(cm, 0.3f, 0);
        // Destruction comes at 0.5, after the 0.3 given to Hide, so the mask is still there while
        // it fades.
        Destroy(cm->gameObject(), 0.5f);
    }
}

void WinResultScript::FinishLook() {
    if (auto* cm = CanvasMask.Get()) Destroy(cm->gameObject());
}

void WinResultScript::setExtraReward(const std::string& sprite, const RewardItemModel& model) {
    // Without a template the tile is null; BorderOf passes that on as a null image.
    auto* tile = RewardTileHelper::MakeTile(extraRewardPrefab, ExtraRewardContainer.Get(), sprite, model);
    setBorder(RewardTileHelper::BorderOf(tile), model);
}

void WinResultScript::Fields(eng::FieldIO& io) {
    // Inherited fields such as mask and Banner are listed here too, because the base class's
    // Fields is not called.
    io("mask", mask)("extrarewardText", extrarewardText)("Banner", Banner)("CanvasMask", CanvasMask)("Crown", Crown)(
        "LeftWing", LeftWing)("RightWing", RightWing)("normalRewardPrefab", normalRewardPrefab)(
        "normalRewardContainer", normalRewardContainer)("btnConfirm", btnConfirm)(
        "extraRewardPrefab", extraRewardPrefab)("ExtraRewardContainer", ExtraRewardContainer)("RareBorder", RareBorder)(
        "LengdaryBorder", LengdaryBorder);
}

LIUYAN_COMPONENT(WinResultScript)
