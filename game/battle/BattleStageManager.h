#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "game/battle/BattleEnums.h"
#include "game/items/RewardItemModel.h"

class BattleManager;
class BattleUIBase;
class GemBase;
class ObjectBase;
class PowerBallBase;
class StageBase;

// Objects collected or killed per power colour, in the order each colour was
// first counted.
using PowerColorCounts = std::vector<std::pair<CollectPowerColor, std::int32_t>>;

// Connects the battle to its stage: loads the live copy, turns collected and
// killed objects into power, counts colours and gathers the loot.
class BattleStageManager : public eng::Component {
public:
    BattleManager* BATTLE_MANAGER = nullptr;
    PowerColorCounts Colors;
    std::vector<RewardItemModel> Items;
    eng::TemplateRef<PowerBallBase> powerBallPrefab;
    std::vector<eng::TemplateRef<GemBase>> ObjPrefabs;
    eng::TemplateRef<BattleUIBase> BackPrefab;
    eng::Ref<StageBase> CurrentStage;

    const std::string& ManagerName() const {
        static const std::string n = "BattleStageManager";
        return n;
    }

    // False (logged) when the stage cannot be loaded; the battle must not start.
    bool LoadStage();
    void AddPower(ObjectBase* obj);
    void AddItem(const std::vector<RewardItemModel>& materials);
    // Count of a colour, 0 when not counted yet.
    std::int32_t ColorCount(CollectPowerColor color) const;

    void Fields(eng::FieldIO& io) override;
};
