#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/progress/BuildingListModel.h"
#include "game/progress/EquipmentsModel.h"
#include "game/progress/ItemBase.h"
#include "game/progress/PlayerBasicModel.h"
#include "game/progress/PlayerItemModel.h"
#include "game/progress/PlayerMaterialListModel.h"
#include "game/progress/RedPointsModel.h"
#include "game/progress/StagesRecordModel.h"

// The six save files: one load and one save per file. A damaged or missing
// file is restored from its previous copy (.bak) when that reads, else starts
// from defaults; damaged bytes are kept aside, never deleted. A file that
// cannot be read (an I/O error) is left alone and not written this run. Saves
// return false when the data did not reach the disk; inside a SaveAction they
// are written together when the action ends.
class UserData {
public:
    static inline const std::string stageRecordFile = "/main1.mm";
    static inline const std::string playerBaiscFile = "/main2.mm";
    static inline const std::string playerMaterialFile = "/main3.mm";
    static inline const std::string buildingFile = "/main4.mm";
    static inline const std::string redPointFile = "/main5.mm";
    static inline const std::string equipmentFile = "/main6.mm";

    // The data folder followed by "/Processes", fixed at first use.
    static const std::string& DirPath();

    static StagesRecordModel GetStageRecord();
    static bool SaveStage(const StagesRecordModel& model);
    static PlayerBasicModel GetPlayerBasic();
    static bool SavePlayerBasic(const PlayerBasicModel& model);
    static std::vector<PlayerItemModel> GetPlayerItem();
    // Items without a template are left out; counts of 0 are kept.
    static bool SavePlayerItem(const std::vector<PlayerItemModel>& list);
    static BuildingListModel GetBuildingList();
    static bool SaveBuilding(const BuildingListModel& model);
    static RedPointsModel GetRedPointList();
    static bool SaveRedpoint(const RedPointsModel& model);
    static EquipmentsModel GetEquipmentList();
    static bool SaveEquipmentList(const EquipmentsModel& model);

    // The item template at "Data/Item/<type name>/<key>", or null. A key that
    // is not a plain name never reaches the file system.
    static std::shared_ptr<const ItemBase> LoadSingleItemData(const std::string& itemKey, ItemType itemType);

    // Forget the folder and the save key, so the next call starts afresh (tests).
    static void Reset();
};
