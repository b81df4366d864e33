#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/progress/BuildingListModel.h"
#include "game/progress/EquipmentsModel.h"
#include "game/progress/PlayerBasicModel.h"
#include "game/progress/PlayerItemModel.h"
#include "game/progress/RedPointsModel.h"
#include "game/progress/StagesRecordModel.h"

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

    // Loads every record.
    void Init();
    // Replaces all six records by fresh loads, stage records first.
    void LoadModel();
    // Loads the records unless they are loaded or set by hand: every scene
    // that shows or changes progress calls it, so a game opened on any scene
    // plays and saves the player's own progress.
    void EnsureLoaded();
    // The records are set by hand (a measured battle's hero, a tool): nothing
    // is loaded over them and no operation writes them; each refusal logs `why`.
    void KeepOffSaves(const std::string& why);
    // Whether operations may write the save files: the records were loaded
    // and not set by hand. Logs the reason when not.
    bool MayWrite() const;
    bool Loaded() const { return loaded_; }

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
    // Spends from the first held item with this key (never below 0) and
    // raises OnMaterialConsumed; the items file is written even when nothing
    // matched.
    bool ConsumeMaterial(const std::string& key, std::int32_t num);
    // HP grows by `heal`, up to HPMax.
    bool HealPlayer(std::int32_t heal);
    // Writes the equipment record as the blacksmith changed it.
    bool SaveEquipments();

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
    // A held material was spent: its picture (resource path) and the count
    // (the persistent background shows it).
    eng::Event<const std::string&, std::int32_t> OnMaterialConsumed;

private:
    GameManager() = default;
    static std::unique_ptr<GameManager>& Slot();
    // Records have been loaded once.
    bool loaded_ = false;
    // Why the records may not be written; empty when they may.
    std::string offSaves_;
};
