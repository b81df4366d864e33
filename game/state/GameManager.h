#pragma once
#include <cstdint>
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

class MainBackBase;
struct RewardItemModel;

// What the after-battle update reads of the battle: the player's hit points
// and shield, and which stage was played with its tag.
struct BattleOutcome {
    std::int32_t HP = 0;
    std::int32_t Shield = 0;
    std::int32_t StageAreaNum = 0;
    std::int32_t StageNum = 0;
    std::string StageTag;
};

// The process-wide game state: the six progress records, the stage chosen
// for the next battle and the persistent background. It is the only writer
// of the save files; every change is written at once, and the files of one
// operation land together (callers that combine operations, like the camp's
// building, wrap them in one SaveAction). Operations that write return false
// when their files did not reach the disk: the save layer has logged why and
// told the player, and the records stay in memory for the next save.
class GameManager {
public:
    using RewardList = std::vector<RewardItemModel>;

    // Created empty on first use, never destroyed.
    static GameManager& Instance();
    // Throws the state away so the next Instance() starts afresh (tests, tools).
    static void Reset();

    // Stores the background, then loads every record.
    void Init(MainBackBase* mainback);
    // Replaces all six records by fresh loads, stage records first.
    void LoadModel();

    // Stores hit points and shield (at least 1 HP), on a win finishes the
    // stage and opens the next, merges the rewards (each list may be null),
    // then reloads every record. A failure with the stage records is logged
    // as "error:..." and the rest goes on; false when any file was not written.
    bool SavePlayerAfterBattle(bool isWin, const BattleOutcome& outcome, const RewardList* gemReward,
                               const RewardList* normalReward, const RewardList* advanceReward);
    // Merges one reward list into the items held (in memory; the caller saves
    // them). False when a new blueprint's red point was not written.
    bool setMate(const RewardList* reward);
    // Drops unsaved changes to items and equipment by reading their files again.
    void AbandonBattle();
    // Records a building once; false when the file was not written.
    bool Build(const std::string& buildkey);
    // Spends from the first held item with this key (never below 0) and shows
    // the spent count; the items file is written even when nothing matched.
    bool ConsumeMaterial(const std::string& key, std::int32_t num);
    // HP grows by `heal`, up to HPMax.
    bool HealPlayer(std::int32_t heal);

    // Red points: the "new" markers of blueprints.
    bool CheckPoint(const std::string& name, ItemType type) const;
    bool ReadPoint(const std::string& name, ItemType type);
    // Only blueprint types get a point, and only one per name and type.
    bool AddPoint(const std::string& name, ItemType type);
    bool CheckPointByType(ItemType type) const;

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
    // The camp opens its cabin when it next starts: the way there from the
    // lose screen and the map's hearts. Not stored.
    bool OpenCabinInCamp = false;
    eng::Ref<MainBackBase> MainBack;

private:
    GameManager() = default;
    static std::unique_ptr<GameManager>& Slot();
    // Records have been loaded once.
    bool loaded_ = false;
};
