/*
 * Holds the player's progress in memory and moves it between the save layer and the game.
 * LoadModel() fills the records through Reload(), and a loaded flag plus a reason string decide in
 * MayWrite() whether an operation may touch the files. Operations change a record first and write
 * it afterwards, so a failed write leaves the new value in memory. The update after a battle
 * groups its writes in one SaveAction and commits it before the records are read back; it reaches
 * AddPoint() through setMate(), so red points join that group.
 */
#include "game/state/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "game/items/Building.h"
#include "game/items/RewardItemModel.h"
#include "game/progress/PlayerMaterialListModel.h"
#include "game/progress/SaveStore.h"
#include "game/progress/UserData.h"

namespace {

// Key and type together identify a stack: the same key under another type is a separate item.
bool SameItem(const ItemBase& a, const ItemBase& b) { return a.ItemKey == b.ItemKey && a.ItemType == b.ItemType; }

// The result points into the area vector, so adding another area may invalidate it.
AreaRecordModel& FindOrAddArea(StagesRecordModel& records, std::int32_t area) {
    auto& areas = records.AreaList();
    for (auto& a : areas)
        if (a.Area == area) return a;
    AreaRecordModel fresh;
    fresh.Area = area;
    areas.push_back(std::move(fresh));
    return areas.back();
}

// `status` applies only to a record created here; an existing stage keeps its own.
StageRecordModel& FindOrAddStage(AreaRecordModel& area, std::int32_t stage, StageStatus status) {
    auto& stages = area.StageList();
    for (auto& s : stages)
        if (s.Stage == stage) return s;
    StageRecordModel fresh;
    fresh.Stage = stage;
    fresh.Status = status;
    stages.push_back(std::move(fresh));
    return stages.back();
}

}  // namespace

std::unique_ptr<GameManager>& GameManager::Slot() {
    static std::unique_ptr<GameManager> instance;
    return instance;
}

// Building templates ask what is held; the held items live here.
const bool heldItemsHandedOver = [] {
    // The lambda asks for Instance() at each call instead of capturing a reference, so it still
    // reaches the right items after Reset().
    Building::SetHeldItems([]() -> const std::vector<PlayerItemModel>& { return GameManager::Instance().PlayerItems; });
    return true;
}();

GameManager& GameManager::Instance() {
    auto& slot = Slot();
    // The constructor is private, so std::make_unique could not call it.
    if (!slot) slot.reset(new GameManager());
    return *slot;
}

void GameManager::Reset() { Slot().reset(); }

void GameManager::Init() { LoadModel(); }

namespace {

// A record whose last save failed is newer in memory than on disk, and one
// that cannot be read now is better kept than replaced by defaults: both stay.
template <class T, class Get>
void Reload(T& record, const std::string& file, bool loaded, Get get) {
    if (SaveStore::IsUnsaved(file)) return;
    // On the first load the result is taken even for a read-only file, because memory holds
    // nothing worth keeping yet.
    T fresh = get();
    if (loaded && SaveStore::IsReadOnly(file)) return;
    record = std::move(fresh);
}

}  // namespace

void GameManager::EnsureLoaded() {
    if (!loaded_ && offSaves_.empty()) LoadModel();
}

// An empty reason would mean that writing is allowed, so a default text replaces it.
void GameManager::KeepOffSaves(const std::string& why) { offSaves_ = why.empty() ? "records set by hand" : why; }

bool GameManager::MayWrite() const {
    if (!offSaves_.empty()) {
        eng::Log::Error("progress not saved: " + offSaves_);
        return false;
    }
    // Writing records that were never read would put defaults over the player's progress.
    if (!loaded_) {
        eng::Log::Error("progress not saved: the save files were not loaded");
        return false;
    }
    return true;
}

void GameManager::LoadModel() {
    if (!offSaves_.empty()) return;
    Reload(StagesRecord, UserData::stageRecordFile, loaded_, UserData::GetStageRecord);
    Reload(PlayerBasic, UserData::playerBaiscFile, loaded_, UserData::GetPlayerBasic);
    Reload(PlayerItems, UserData::playerMaterialFile, loaded_, UserData::GetPlayerItem);
    Reload(BuildingList, UserData::buildingFile, loaded_, UserData::GetBuildingList);
    Reload(RedPoints, UserData::redPointFile, loaded_, UserData::GetRedPointList);
    Reload(Equipments, UserData::equipmentFile, loaded_, UserData::GetEquipmentList);
    // Set last: during a first load the calls above still see false, and an exception in one of
    // them leaves the state not loaded.
    loaded_ = true;
}

bool GameManager::SavePlayerAfterBattle(bool isWin, const BattleOutcome& outcome, const RewardList* gemReward,
                                        const RewardList* normalReward, const RewardList* advanceReward) {
    if (!MayWrite()) return false;
    // Hit points, stage records, items and red points land together or not at all.
    SaveAction action;
    bool written = true;
    // Kept within what the save file may hold, so it always reads back.
    PlayerBasic.HP = std::clamp(outcome.HP, 1, PlayerBasicModel::kMaxHitPoints);
    // The lower bounds differ: -5 hit points are stored as 1, a shield of -5 as 0.
    PlayerBasic.Shield = std::clamp(outcome.Shield, 0, PlayerBasicModel::kMaxHitPoints);
    // `&=` does not short-circuit, so the later saves are still attempted after one has failed.
    written &= UserData::SavePlayerBasic(PlayerBasic);

    if (isWin) {
        try {
            auto& area = FindOrAddArea(StagesRecord, outcome.StageAreaNum);
            auto& won = FindOrAddStage(area, outcome.StageNum, StageStatus::None);
            // `won` is filled in before the next stage is looked up, since adding that stage can
            // reallocate the list and leave this reference dangling. `area` stays valid, as only
            // its inner list grows.
            won.Status = StageStatus::Finished;
            won.Tag = outcome.StageTag;
            // The next stage opens only within the same area.
            auto& next = FindOrAddStage(area, outcome.StageNum + 1, StageStatus::Lock);
            // Winning stage 3 turns a locked stage 4 into Unlocked; if stage 4 is already Finished
            // from an earlier run, it stays so.
            if (next.Status == StageStatus::Lock) next.Status = StageStatus::Unlocked;
            // Throwing sends a failed write down the same path as an exception from the lookups:
            // logged, noted in `written`, and the rewards still follow.
            if (!UserData::SaveStage(StagesRecord)) throw std::runtime_error("stage records not written");
        } catch (const std::exception& e) {
            eng::Log::Info(std::string("error:") + e.what());
            written = false;
        }
    }

    // The merge does not look at isWin: lists passed with a lost battle are added too.
    written &= setMate(gemReward);
    written &= setMate(normalReward);
    written &= setMate(advanceReward);
    written &= UserData::SavePlayerItem(PlayerItems);
    written &= action.Commit();

    // Comes after the commit so the files read back are the ones just written. Reload() skips a
    // record whose save failed and keeps its newer values.
    LoadModel();
    return written;
}

// A null list counts as success, and entries without an item are skipped.
bool GameManager::setMate(const RewardList* reward) {
    if (!reward) return true;
    bool written = true;
    for (const auto& entry : *reward) {
        const auto& item = entry.Item;
        if (!item) continue;
        auto held = std::find_if(PlayerItems.begin(), PlayerItems.end(),
                                 [&](const PlayerItemModel& p) { return p.Item && SameItem(*p.Item, *item); });
        if (held == PlayerItems.end()) {
            // A new stack starts at 0 so that the addition below serves both cases: 0 + 3 for a
            // new item, 5 + 3 for one already held.
            PlayerItems.push_back(PlayerItemModel{item, 0});
            // push_back may have moved the vector's storage, so the iterator is taken again.
            held = std::prev(PlayerItems.end());
            written &= AddPoint(item->ItemKey, item->ItemType);
        }
        // Counts add up, within what the save file may hold.
        const std::int64_t sum = std::int64_t{held->Num} + entry.Num;
        held->Num = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(sum, -PlayerMaterialModel::kMaxCount, PlayerMaterialModel::kMaxCount));
    }
    return written;
}

// Rereads just the two records named below; hit points, stages, buildings and red points stay as
// they are in memory. Does nothing while the records are unloaded or set by hand.
void GameManager::AbandonBattle() {
    if (!loaded_ || !offSaves_.empty()) return;
    Reload(PlayerItems, UserData::playerMaterialFile, loaded_, UserData::GetPlayerItem);
    Reload(Equipments, UserData::equipmentFile, loaded_, UserData::GetEquipmentList);
}

bool GameManager::Build(const std::string& buildkey) {
    if (!MayWrite()) return false;
    auto& list = BuildingList.List();
    bool built =
        std::any_of(list.begin(), list.end(), [&](const BuildingModel& b) { return b.BuildingKey == buildkey; });
    // Building the same key twice succeeds without a write and leaves the recorded level alone.
    if (built) return true;
    BuildingModel record;
    record.BuildingKey = buildkey;
    record.BuildingLevel = 1;
    list.push_back(std::move(record));
    return UserData::SaveBuilding(BuildingList);
}

bool GameManager::ConsumeMaterial(const std::string& key, std::int32_t num) {
    // A cost of 0 or less is no cost (the dialogs do not list it either).
    if (num <= 0) return true;
    if (!MayWrite()) return false;
    auto held = std::find_if(PlayerItems.begin(), PlayerItems.end(),
                             [&](const PlayerItemModel& p) { return p.Item && p.Item->ItemKey == key; });
    if (held != PlayerItems.end()) {
        // With 3 held and a cost of 5 the count stops at 0, while the event below carries the full
        // 5. The event is raised before the write, whatever its result.
        held->Num = std::max(0, held->Num - num);
        OnMaterialConsumed.Invoke(held->Item->ShowSprite, num);
    }
    return UserData::SavePlayerItem(PlayerItems);
}

bool GameManager::HealPlayer(std::int32_t heal) {
    if (!MayWrite()) return false;
    // Widened to 64 bits so a huge heal cannot overflow. With 90 HP, HPMax 100 and a heal of 30,
    // the sum 120 is cut to 100 below; a negative heal stops at 0.
    PlayerBasic.HP = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{PlayerBasic.HP} + heal, 0, PlayerBasicModel::kMaxHitPoints));
    if (PlayerBasic.HP >= PlayerBasic.HPMax) PlayerBasic.HP = PlayerBasic.HPMax;
    return UserData::SavePlayerBasic(PlayerBasic);
}

bool GameManager::CheckPoint(const std::string& name, ItemType type) const {
    // A list that was never created means no points; testing the pointer keeps this method const.
    if (!RedPoints.pointList) return false;
    const auto& points = *RedPoints.pointList;
    return std::any_of(points.begin(), points.end(),
                       [&](const RedPointModel& p) { return p.Name == name && p.PointType == type; });
}

bool GameManager::ReadPoint(const std::string& name, ItemType type) {
    auto& points = RedPoints.PointList();
    auto it = std::find_if(points.begin(), points.end(),
                           [&](const RedPointModel& p) { return p.Name == name && p.PointType == type; });
    // Nothing to remove is success, decided before MayWrite() so that no refusal is logged for it.
    if (it == points.end()) return true;
    if (!MayWrite()) return false;
    points.erase(it);
    return UserData::SaveRedpoint(RedPoints);
}

bool GameManager::AddPoint(const std::string& name, ItemType type) {
    // Decided before MayWrite() as in ReadPoint(): an ordinary item or a point already set needs
    // no write and so cannot fail.
    if (!IsBlueprintType(type) || CheckPoint(name, type)) return true;
    if (!MayWrite()) return false;
    RedPoints.PointList().push_back(RedPointModel{name, type});
    return UserData::SaveRedpoint(RedPoints);
}

bool GameManager::CheckPointByType(ItemType type) const {
    if (!RedPoints.pointList) return false;
    const auto& points = *RedPoints.pointList;
    return std::any_of(points.begin(), points.end(), [&](const RedPointModel& p) { return p.PointType == type; });
}

bool GameManager::SaveEquipments() {
    if (!MayWrite()) return false;
    return UserData::SaveEquipmentList(Equipments);
}
