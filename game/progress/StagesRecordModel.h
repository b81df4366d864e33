#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/ItemEnums.h"
#include "game/progress/RecordIO.h"

// One stage of an area, as far as the player got with it.
class StageRecordModel {
public:
    StageStatus Status = StageStatus::None;
    std::int32_t Stage = 0;
    // The stage's free tag, written on a win; board objects keep state in it.
    std::string Tag;

    // Areas and stages are numbered in a few digits.
    static constexpr std::int32_t kMaxNumber = 9999;
    void Fields(RecordIO& io) { io("Status", Status)("Stage", Stage, 0, kMaxNumber)("Tag", Tag); }
};

class AreaRecordModel {
public:
    std::int32_t Area = 0;
    std::optional<std::vector<StageRecordModel>> stageList;

    std::vector<StageRecordModel>& StageList() {
        if (!stageList) stageList.emplace();
        return *stageList;
    }

    void Fields(RecordIO& io) { io("Area", Area, 0, StageRecordModel::kMaxNumber)("stageList", stageList); }
};

// Stage progress ("/main1.mm").
class StagesRecordModel {
public:
    std::optional<std::vector<AreaRecordModel>> areaList;

    std::vector<AreaRecordModel>& AreaList() {
        if (!areaList) areaList.emplace();
        return *areaList;
    }

    void Fields(RecordIO& io) { io("areaList", areaList); }
};
