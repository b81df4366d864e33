#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/progress/ItemEnums.h"
#include "game/progress/RecordIO.h"

// A "new" marker on a blueprint that has not been looked at yet.
class RedPointModel {
public:
    std::string Name;
    ItemType PointType = ItemType::None;

    void Fields(RecordIO& io) { io("Name", Name)("PointType", PointType); }
};

// Unread markers ("/main5.mm").
class RedPointsModel {
public:
    std::optional<std::vector<RedPointModel>> pointList;

    std::vector<RedPointModel>& PointList() {
        if (!pointList) pointList.emplace();
        return *pointList;
    }

    void Fields(RecordIO& io) { io("pointList", pointList); }
};
