/*
 * Turns the player's progress records into the status of one stage gate. Refresh finds the
 * manager, works out status and tag, and only then calls Init, which shows the result. A tap
 * passes the gate to the manager's StageSelect.
 */
#include "game/stagemap/StageGateBase.h"

#include "game/stagemap/StageSceneManager.h"
#include "game/state/GameManager.h"

StageStatus GateStatusFromRecords(std::int32_t area, std::int32_t stageNum, std::string& tag) {
    auto& gm = GameManager::Instance();
    StageStatus status = StageStatus::Lock;
    AreaRecordModel* areaRecord = nullptr;
    for (auto& a : gm.StagesRecord.AreaList())
        if (a.Area == area) {
            areaRecord = &a;
            break;
        }
    // Area 2 without a record gives stage 1 Unlocked and stage 2 Lock; with a record, a stage
    // missing from it stays Lock.
    if (areaRecord) {
        for (auto& s : areaRecord->StageList())
            if (s.Stage == stageNum) {
                status = s.Status;
                tag = s.Tag;
                break;
            }
    } else {
        // An area without records has only its first stage open.
        status = stageNum == 1 ? StageStatus::Unlocked : StageStatus::Lock;
    }
    if (gm.DevelopVersion) status = StageStatus::Unlocked;
    return status;
}

void StageGateBase::Start() { Refresh(); }

void StageGateBase::Refresh() {
    manager_ = StageSceneManager::Find();
    // The tag is written only when a stage record is found, so the old one must go first.
    stageTag_.clear();
    stageStatus_ = GateStatusFromRecords(area, stageNum, stageTag_);
    Init();
}

void StageGateBase::SelectStage() {
    auto* m = manager_.Get();
    if (m && m->CanOperat) m->StageSelect(this);
}

void StageGateBase::ConfirmPos() {}

void StageGateBase::Fields(eng::FieldIO& io) { io("area", area)("stageNum", stageNum); }
