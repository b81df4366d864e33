#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/RecordIO.h"

class BuildingModel {
public:
    std::string BuildingKey;
    // 1 once built; no other level is ever set.
    std::int32_t BuildingLevel = 0;

    void Fields(RecordIO& io) { io("BuildingKey", BuildingKey)("BuildingLevel", BuildingLevel, 0, 99); }
};

// The buildings built ("/main4.mm"), in building order.
class BuildingListModel {
public:
    std::optional<std::vector<BuildingModel>> list;

    std::vector<BuildingModel>& List() {
        if (!list) list.emplace();
        return *list;
    }

    void Fields(RecordIO& io) { io("list", list); }
};
