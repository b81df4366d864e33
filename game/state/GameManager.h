#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/progress/BuildingListModel.h"
#include "game/progress/EquipmentsModel.h"
#include "game/progress/PlayerBasicModel.h"
#include "game/progress/PlayerItemModel.h"
#include "game/progress/RedPointsModel.h"
#include "game/progress/StagesRecordModel.h"

class MainBackGroundManager;

// The process-wide game state. For now it only carries the records and the
// stage choice that a battle reads; loading and saving them comes with the
// progress work.
class GameManager {
public:
    // Created empty on first use, never destroyed.
    static GameManager& Instance();
    // Throws the state away so the next Instance() starts afresh (tests, tools).
    static void Reset();

    StagesRecordModel StagesRecord;
    PlayerBasicModel PlayerBasic;
    std::vector<PlayerItemModel> PlayerItems;
    BuildingListModel BuildingList;
    RedPointsModel RedPoints;
    EquipmentsModel Equipments;
    bool DevelopVersion = false;
    // Key of the battle to open ("1-10") and the gate's tag handed to its stage.
    std::string CurrentBattleStage;
    std::string CurrentBattleStageTag;
    eng::Ref<MainBackGroundManager> MainBack;

private:
    GameManager() = default;
    static std::unique_ptr<GameManager>& Slot();
};
