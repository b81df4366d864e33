// The save read path: a save file's text through Base64, AES and JSON into
// each of the six records, and the key search in a damaged settings file.
// The first byte chooses the record; with its low bit set the rest is taken
// as plaintext and sealed first, so the JSON reader is reached directly.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"
#include "game/progress/FileHelper.h"
#include "game/progress/UserData.h"

namespace {

const char* const kKey = "0123456789abcdefghijklmnopqrstuv";

template <class T>
void Read(const std::string& raw) {
    try {
        FileHelper::Decode<T>(raw, "fuzz");
    } catch (const SaveFileError&) {}
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv(FileHelper::KeyEnvironment, kKey, 1);
    eng::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    eng::Log::Clear();
    const std::uint8_t mode = data[0];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string raw = (mode & 1) ? FileHelper::RijndaelEncrypt(text, kKey) : text;
    switch ((mode >> 1) % 7) {
        case 0:
            Read<StagesRecordModel>(raw);
            break;
        case 1:
            Read<PlayerBasicModel>(raw);
            break;
        case 2:
            try {
                // Item keys come from the file and name template paths.
                auto stored = FileHelper::Decode<PlayerMaterialListModel>(raw, "fuzz");
                for (auto& e : stored.MaterialList()) UserData::LoadSingleItemData(e.ItemName, e.ItemType);
            } catch (const SaveFileError&) {}
            break;
        case 3:
            Read<BuildingListModel>(raw);
            break;
        case 4:
            Read<RedPointsModel>(raw);
            break;
        case 5:
            Read<EquipmentsModel>(raw);
            break;
        default:
            FileHelper::FindKeyInDamagedText(text);
            break;
    }
    return 0;
}
