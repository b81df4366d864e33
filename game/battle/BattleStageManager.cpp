/*
 * Creates the live stage and records what the battle earns from it. LoadStage comes first, since
 * it sets CurrentStage, which AddPower later hands the power to. AddPower also tallies colours and
 * AddItem merges loot; both search their lists from the front and work without a stage.
 */
#include "game/battle/BattleStageManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleUIBase.h"
#include "game/battle/GemBase.h"
#include "game/battle/ObjectBase.h"
#include "game/battle/ObjectHelper.h"
#include "game/battle/PowerBallBase.h"
#include "game/battle/StageBase.h"
#include "game/state/GameManager.h"

LIUYAN_COMPONENT(BattleStageManager)

void BattleStageManager::Fields(eng::FieldIO& io) { io("powerBallPrefab", powerBallPrefab); }

bool BattleStageManager::LoadStage() {
    auto& gm = GameManager::Instance();
    // Finding the template, copying it and OnInit (board size, counters).
    StageBase* stage = StageHelper::CreateStage(gm.CurrentBattleStage, BATTLE_MANAGER, gm.CurrentBattleStageTag);
    // Nothing is assigned before this check, so a failed load leaves the fields as they were.
    if (!stage) return false;
    CurrentStage = stage;
    ObjPrefabs = stage->GetGemBase();
    BackPrefab = stage->GetBattleBack();
    // Without a background the progress position stays at zero.
    eng::Vec3 border{0, 0, 0};
    if (const BattleUIBase* back = BackPrefab.Get<BattleUIBase>()) border = back->GetProgressBorderPos();
    stage->LoadProgress(BATTLE_MANAGER ? BATTLE_MANAGER->MainCanvas() : nullptr, {border.x, border.y, 0});
    return true;
}

void BattleStageManager::AddPower(ObjectBase* obj) {
    if (!obj) return;
    int power = obj->CheckCollectPower();
    if (power <= 0) return;
    CollectPowerColor color = ObjectHelper::GetObjColor(obj);
    if (auto* stage = CurrentStage.Get()) stage->AddPower(powerBallPrefab, power, color, obj->transform().position());
    // Counts objects, not power: an object worth 5 power raises its colour by 1, and one worth 0
    // has already returned above.
    for (auto& [c, n] : Colors)
        if (c == color) {
            ++n;
            return;
        }
    Colors.emplace_back(color, 1);
}

std::int32_t BattleStageManager::ColorCount(CollectPowerColor color) const {
    for (const auto& [c, n] : Colors)
        if (c == color) return n;
    return 0;
}

void BattleStageManager::AddItem(const std::vector<RewardItemModel>& materials) {
    for (const auto& m : materials) {
        RewardItemModel* found = nullptr;
        for (auto& it : Items)
            if (it.SameItem(m)) {
                found = &it;
                break;
            }
        if (!found) {
            RewardItemModel fresh;
            fresh.Item = m.Item;
            Items.push_back(fresh);
            // The pointer is taken after push_back, which may move the elements.
            found = &Items.back();
        }
        found->Num += m.Num;
    }
}
