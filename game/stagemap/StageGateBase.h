#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/progress/ItemEnums.h"

class StageSceneManager;

// Worked out from the game state's records: a record's status when there is
// one; without an area record the area's first stage is open; the developer
// edition opens everything.
StageStatus GateStatusFromRecords(std::int32_t area, std::int32_t stageNum, std::string& tag);

// A gate on the stage map: which stage it opens and how far the player got.
class StageGateBase : public eng::Component {
public:
    // Scene settings.
    std::int32_t area = 1;
    std::int32_t stageNum = 1;

    std::int32_t Area() const { return area; }
    std::int32_t Stage() const { return stageNum; }
    StageStatus stageStatus() const { return stageStatus_; }
    StageSceneManager* Manager() const { return manager_.Get(); }
    const std::string& StageTag() const { return stageTag_; }

    void Start() override;
    // Works out the state from the records, finds the manager, then shows it.
    void Refresh();
    // Shows stageStatus.
    virtual void Init() = 0;
    // Tap handler: opens the battle while the map accepts input.
    void SelectStage();
    void ConfirmPos();

    void Fields(eng::FieldIO& io) override;

protected:
    StageStatus stageStatus_ = StageStatus::Lock;
    eng::Ref<StageSceneManager> manager_;
    std::string stageTag_;
};
