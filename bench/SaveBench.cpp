/*
 * Times reading and writing the player's records through UserData, inside a temporary folder. Each
 * benchmark first creates a SaveFolder, which redirects the data and config folders, resets the
 * static stores and saves a stage record; its destructor undoes the redirection. The save
 * benchmark reads its records before timing and then wraps each round of saves in a SaveAction,
 * whose Commit result decides whether the run counts.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "game/progress/FileHelper.h"
#include "game/progress/SaveStore.h"
#include "game/progress/UserData.h"

namespace {
// A save folder of its own with a realistic area of 21 stages on record.
struct SaveFolder {
    std::filesystem::path dir;
    SaveFolder() {
        // The process id keeps two runs at the same time apart. A leftover folder under the same
        // id is removed before use.
        dir = std::filesystem::temp_directory_path() / ("liuyan-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        // The overrides come before the resets and the first UserData call, so those already work
        // on the temporary folders.
        eng::DataFolder::SetDataOverride(dir / "data");
        eng::DataFolder::SetConfigOverride(dir / "config");
        eng::Settings::Reset();
        UserData::Reset();
        FileHelper::Reset();
        auto stages = UserData::GetStageRecord();
        AreaRecordModel area;
        area.Area = 1;
        for (int s = 1; s <= 21; ++s) {
            StageRecordModel r;
            r.Stage = s;
            // Stages 1 to 20 are finished and 21 is the one open to play.
            r.Status = s < 21 ? StageStatus::Finished : StageStatus::Unlocked;
            area.StageList().push_back(r);
        }
        stages.AreaList().push_back(area);
        UserData::SaveStage(stages);
    }
    ~SaveFolder() {
        std::error_code ec;
        // This overload reports a file error in ec instead of throwing, since an exception leaving
        // a destructor would end the process.
        std::filesystem::remove_all(dir, ec);
        eng::DataFolder::ClearOverrides();
    }
};

void BM_LoadAllSixFiles(benchmark::State& state) {
    SaveFolder folder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UserData::GetStageRecord());
        benchmark::DoNotOptimize(UserData::GetPlayerBasic());
        benchmark::DoNotOptimize(UserData::GetPlayerItem());
        benchmark::DoNotOptimize(UserData::GetBuildingList());
        benchmark::DoNotOptimize(UserData::GetRedPointList());
        benchmark::DoNotOptimize(UserData::GetEquipmentList());
    }
}
BENCHMARK(BM_LoadAllSixFiles)->Unit(benchmark::kMicrosecond);

// The six files as one action: each new file flushed once, the journal
// flushed and the folder flushed twice (journal in place, renames done), so
// this measures the disk as much as the code.
void BM_SaveAllSixFiles(benchmark::State& state) {
    // Declared first and so destroyed last, after the records below.
    SaveFolder folder;
    auto stages = UserData::GetStageRecord();
    auto player = UserData::GetPlayerBasic();
    auto items = UserData::GetPlayerItem();
    auto buildings = UserData::GetBuildingList();
    auto points = UserData::GetRedPointList();
    auto equipment = UserData::GetEquipmentList();
    for (auto _ : state) {
        SaveAction action;
        UserData::SaveStage(stages);
        UserData::SavePlayerBasic(player);
        UserData::SavePlayerItem(items);
        UserData::SaveBuilding(buildings);
        UserData::SaveRedpoint(points);
        UserData::SaveEquipmentList(equipment);
        if (!action.Commit()) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError("the six files were not stored");
            break;
        }
    }
}
BENCHMARK(BM_SaveAllSixFiles)->Unit(benchmark::kMillisecond);
}  // namespace
