#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/ItemEnums.h"
#include "game/progress/RecordIO.h"

// One held item kind in stored form: the template is found again from
// ItemName and ItemType.
class PlayerMaterialModel {
public:
    std::string ItemName;
    std::int32_t ItemNum = 0;
    ::ItemType ItemType = ::ItemType::None;
    // Not stored and not used.
    std::string ShowSprite;

    // Counts add up without a cap of their own; this one keeps every sum in range.
    static constexpr std::int32_t kMaxCount = 999999999;
    void Fields(RecordIO& io) {
        io("ItemName", ItemName)("ItemNum", ItemNum, -kMaxCount, kMaxCount)("ItemType", ItemType);
    }
};

// The items held ("/main3.mm"), in the order the kinds were first gained.
class PlayerMaterialListModel {
public:
    std::optional<std::vector<PlayerMaterialModel>> mateList;

    std::vector<PlayerMaterialModel>& MaterialList() {
        if (!mateList) mateList.emplace();
        return *mateList;
    }

    void Fields(RecordIO& io) { io("mateList", mateList); }
};
