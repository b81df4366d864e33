#include "game/progress/UserData.h"

#include <optional>

#include "engine/assets/Resources.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "game/progress/FileHelper.h"
#include "game/progress/RecordJson.h"
#include "game/progress/SaveNotices.h"
#include "game/progress/SaveStore.h"

namespace {

const char* const kItemDataPath = "Data/Item/";
const char* const kWeaponDataPath = "Data/Equipment/Weapon/";
const char* const kShieldDataPath = "Data/Equipment/Shield/";

std::string& StoredDirPath() {
    static std::string path;
    return path;
}

void TellKeyProblem() {
    switch (FileHelper::KeyProblemKind()) {
        case FileHelper::KeyIssue::WrongForm:
            SaveNotices::Tell(SaveNotices::Problem::KeyWrongForm);
            break;
        case FileHelper::KeyIssue::Unreadable:
            SaveNotices::Tell(SaveNotices::Problem::SettingsUnreadable);
            break;
        case FileHelper::KeyIssue::CannotLook:
            SaveNotices::Tell(SaveNotices::Problem::CannotRead);
            break;
        case FileHelper::KeyIssue::Lost:
            SaveNotices::Tell(SaveNotices::Problem::KeyLost);
            break;
        case FileHelper::KeyIssue::NotStored:
            SaveNotices::Tell(SaveNotices::Problem::KeyNotStored);
            break;
        case FileHelper::KeyIssue::None:
            break;
    }
}

// A file this run has not read yet (a tool or a test saving first) is looked
// at before it is replaced: a damaged one is kept aside, a good one becomes
// the previous copy, one that cannot be read is not written over.
void LookBeforeReplacing(const std::string& dir, const std::string& file) {
    if (SaveStore::IsKnown(file)) return;
    std::string text;
    eng::FsResult r = SaveStore::ReadRetrying(dir + file, text);
    if (r.Missing()) {
        SaveStore::MarkGood(file, false);
        return;
    }
    if (!r.Ok()) {
        eng::Log::Warning("save file " + dir + file + " cannot be read (" + r.Message() + "); it is not written over");
        SaveStore::MarkReadOnly(file);
        return;
    }
    bool good = false;
    try {
        good = RecordJson::Json::parse(FileHelper::GetDataStr(text)).is_object();
    } catch (const std::exception&) {}
    if (!good && !FileHelper::KeepCopyAside(dir + file, text)) SaveStore::MarkReadOnly(file);
    SaveStore::MarkGood(file, good);
}

template <class T>
bool Save(const std::string& file, const T& model) {
    const std::string& dir = UserData::DirPath();
    std::optional<std::string> text = FileHelper::Seal(FileHelper::SerializeObject(model));
    if (!text) {
        // Without the key nothing can be stored: the action fails as a whole.
        SaveStore::MarkReadOnly(file);
        SaveStore::Save(dir, file, "");
        return false;
    }
    if (eng::FileSystem::Current().CreateFolder(dir).Ok()) {
        SaveStore::Prepare(dir);
        LookBeforeReplacing(dir, file);
    }
    return SaveStore::Save(dir, file, *text);
}

// A file that cannot be read is left exactly as it is: the game goes on with
// defaults in memory and never writes that file this run.
template <class T>
T CannotRead(const std::string& file, const std::string& path, eng::FsResult r) {
    eng::Log::Warning("save file " + path + " cannot be read (" + r.Message() +
                      "); it is left as it is and not written this run");
    SaveStore::MarkReadOnly(file);
    SaveNotices::Tell(SaveNotices::Problem::CannotRead);
    return T{};
}

// Reads one file. A damaged or missing file is restored from its previous
// copy when that reads: the restored content is written first and the
// damaged bytes were kept aside before, so a crash at any point leaves a good
// copy. With no good copy the file starts from defaults, which never become
// a previous copy themselves.
template <class T>
T Load(const std::string& file) {
    const std::string& dir = UserData::DirPath();
    // Without the right key every file would look damaged: leave them alone.
    if (!FileHelper::KeyReady()) {
        TellKeyProblem();
        SaveStore::MarkReadOnly(file);
        return T{};
    }
    if (auto r = eng::FileSystem::Current().CreateFolder(dir); !r.Ok()) return CannotRead<T>(file, dir, r);
    SaveStore::Prepare(dir);
    const std::string path = dir + file;
    std::string text;
    eng::FsResult r = SaveStore::ReadRetrying(path, text);
    if (!r.Ok() && !r.Missing()) return CannotRead<T>(file, path, r);
    const bool damaged = r.Ok();
    if (damaged) {
        try {
            T record = FileHelper::Decode<T>(text, path);
            // Defaults are no progress to keep: they never replace a previous copy.
            SaveStore::MarkGood(file, FileHelper::SerializeObject(record) != FileHelper::SerializeObject(T{}));
            return record;
        } catch (const SaveFileError& e) {
            eng::Log::Warning("save file " + path + " is damaged (" + e.Reason() + ")");
        }
    }

    const std::string bak = path + ".bak";
    std::string bakText;
    eng::FsResult b = SaveStore::ReadRetrying(bak, bakText);
    if (!b.Ok() && !b.Missing()) return CannotRead<T>(file, bak, b);
    std::optional<T> restored;
    if (b.Ok()) {
        try {
            restored = FileHelper::Decode<T>(bakText, bak);
        } catch (const SaveFileError& e) {
            eng::Log::Warning("previous copy " + bak + " is damaged too (" + e.Reason() + ")");
        }
    }
    if (damaged && !FileHelper::KeepCopyAside(path, text)) {
        SaveStore::MarkReadOnly(file);
        SaveNotices::Tell(SaveNotices::Problem::CannotWrite);
        return restored.value_or(T{});
    }
    if (restored) {
        if (!SaveStore::WriteNow(dir, file, bakText)) {
            SaveStore::MarkReadOnly(file);
            SaveNotices::Tell(SaveNotices::Problem::CannotWrite);
            return *restored;
        }
        SaveStore::MarkGood(file, true);
        eng::Log::Info("save file " + path + " restored from its previous copy");
        SaveNotices::Tell(SaveNotices::Problem::Restored);
        return *restored;
    }
    if (b.Ok()) FileHelper::KeepAside(bak);
    T fresh{};
    SaveStore::MarkGood(file, false);
    if (auto sealed = FileHelper::Seal(FileHelper::SerializeObject(fresh))) SaveStore::WriteNow(dir, file, *sealed);
    if (damaged || b.Ok()) {
        eng::Log::Warning("save file " + path + " starts again from defaults");
        SaveNotices::Tell(SaveNotices::Problem::Reset);
    }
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
    SaveStore::Reset();
}
