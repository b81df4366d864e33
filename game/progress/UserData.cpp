#include "game/progress/UserData.h"

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/progress/FileHelper.h"

namespace {

const char* const kItemDataPath = "Data/Item/";
const char* const kWeaponDataPath = "Data/Equipment/Weapon/";
const char* const kShieldDataPath = "Data/Equipment/Shield/";

std::string& StoredDirPath() {
    static std::string path;
    return path;
}

template <class T>
bool Save(const std::string& file, const T& model) {
    const std::string& dir = UserData::DirPath();
    if (!FileHelper::IsDirectoryExists(dir) && !FileHelper::CreateDirectory(dir)) return false;
    return FileHelper::SetData(dir + file, model);
}

// An unreadable file: keep it aside, then fall back to its previous copy,
// then to defaults. Nothing is written over a file that could not be moved.
template <class T>
T Recover(const std::string& path, const SaveFileError& error) {
    eng::Log::Warning("save file " + path + " cannot be read (" + error.Reason() + ")");
    bool moved = FileHelper::KeepAside(path).has_value();

    T record{};
    const std::string bak = path + ".bak";
    bool restored = false;
    if (FileHelper::IsFileExists(bak)) {
        try {
            record = FileHelper::GetData<T>(bak);
            restored = true;
            eng::Log::Info("save file " + path + " restored from its previous copy");
        } catch (const SaveFileError& e) {
            eng::Log::Warning("previous copy " + bak + " cannot be read either (" + e.Reason() + ")");
            FileHelper::KeepAside(bak);
        }
    }
    if (!restored) eng::Log::Warning("save file " + path + " starts again from defaults");
    if (moved) FileHelper::SetData(path, record);
    return record;
}

template <class T>
T Load(const std::string& file) {
    const std::string& dir = UserData::DirPath();
    // Without the right key every file would look damaged: leave them alone.
    if (!FileHelper::KeyReady()) return T{};
    if (!FileHelper::IsDirectoryExists(dir)) FileHelper::CreateDirectory(dir);
    const std::string path = dir + file;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        try {
            return FileHelper::GetData<T>(path);
        } catch (const SaveFileError& e) {
            return Recover<T>(path, e);
        }
    }
    T fresh{};
    FileHelper::SetData(path, fresh);
    return fresh;
}

// Loads a worn piece's template. A template that exists but fails to load
// empties the slot; a missing one keeps the key, so a later build can
// bring it back.
void LoadWorn(std::string& key, std::shared_ptr<const eng::Template>& model, const char* root) {
    model.reset();
    if (key.empty() || !eng::Resources::IsSafeKey(key)) return;
    std::string path = root + key;
    model = eng::Resources::LoadTemplate(path);
    if (!model && eng::Resources::TemplateExists(path)) key.clear();
}

}  // namespace

const std::string& UserData::DirPath() {
    auto& path = StoredDirPath();
    if (path.empty()) path = eng::DataFolder::Data().string() + "/Processes";
    return path;
}

StagesRecordModel UserData::GetStageRecord() { return Load<StagesRecordModel>(stageRecordFile); }
bool UserData::SaveStage(const StagesRecordModel& model) { return Save(stageRecordFile, model); }

PlayerBasicModel UserData::GetPlayerBasic() {
    eng::Log::Info(DirPath());
    return Load<PlayerBasicModel>(playerBaiscFile);
}
bool UserData::SavePlayerBasic(const PlayerBasicModel& model) { return Save(playerBaiscFile, model); }

std::vector<PlayerItemModel> UserData::GetPlayerItem() {
    auto stored = Load<PlayerMaterialListModel>(playerMaterialFile);
    std::vector<PlayerItemModel> items;
    for (auto& entry : stored.MaterialList()) {
        PlayerItemModel item;
        item.Item = LoadSingleItemData(entry.ItemName, entry.ItemType);
        item.Num = entry.ItemNum;
        items.push_back(std::move(item));
    }
    return items;
}

bool UserData::SavePlayerItem(const std::vector<PlayerItemModel>& list) {
    PlayerMaterialListModel stored;
    auto& entries = stored.MaterialList();
    for (auto& item : list) {
        if (!item.Item) continue;
        PlayerMaterialModel entry;
        entry.ItemName = item.Item->ItemKey;
        entry.ItemType = item.Item->ItemType;
        entry.ItemNum = item.Num;
        entries.push_back(std::move(entry));
    }
    return Save(playerMaterialFile, stored);
}

BuildingListModel UserData::GetBuildingList() { return Load<BuildingListModel>(buildingFile); }
bool UserData::SaveBuilding(const BuildingListModel& model) { return Save(buildingFile, model); }

RedPointsModel UserData::GetRedPointList() { return Load<RedPointsModel>(redPointFile); }
bool UserData::SaveRedpoint(const RedPointsModel& model) { return Save(redPointFile, model); }

EquipmentsModel UserData::GetEquipmentList() {
    auto model = Load<EquipmentsModel>(equipmentFile);
    LoadWorn(model.Weapon, model.WeaponModel, kWeaponDataPath);
    LoadWorn(model.Shield, model.ShieldModel, kShieldDataPath);
    return model;
}
bool UserData::SaveEquipmentList(const EquipmentsModel& model) { return Save(equipmentFile, model); }

std::shared_ptr<const ItemBase> UserData::LoadSingleItemData(const std::string& itemKey, ItemType itemType) {
    // Keys come from save files: anything but a plain name is an item without a template.
    if (!eng::Resources::IsSafeKey(itemKey)) return nullptr;
    auto tpl = eng::Resources::LoadTemplate(kItemDataPath + ItemTypeName(itemType) + "/" + itemKey);
    if (!tpl) return nullptr;
    const ItemBase* item = tpl->Get<ItemBase>();
    if (!item) return nullptr;
    // Shares ownership of the template, so the item outlives a cache clear.
    return std::shared_ptr<const ItemBase>(tpl, item);
}

void UserData::Reset() {
    StoredDirPath().clear();
    FileHelper::Reset();
}
