#include "game/progress/FileHelper.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/platform/Crypto.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/progress/RecordJson.h"

namespace fs = std::filesystem;

namespace {

// One byte per character, so 32 characters make exactly the 256 bits that AES-256 needs.
constexpr size_t kKeyLength = 32;
constexpr char kKeyAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// ready only means something once resolved is set: resolved without ready is a remembered failure,
// described by kind and problem, with key left empty.
struct KeyState {
    bool resolved = false;
    bool ready = false;
    FileHelper::KeyIssue kind = FileHelper::KeyIssue::None;
    std::string key;
    std::string problem;
};
KeyState& Keys() {
    static KeyState s;
    return s;
}

// Uniform over the 36 characters: bytes that would bias the choice are drawn again.
std::optional<std::string> GenerateKey() {
    std::string key;
    unsigned char buf[64];
    while (key.size() < kKeyLength) {
        if (!eng::Crypto::RandomBytes(buf, sizeof buf)) return std::nullopt;
        for (unsigned char b : buf) {
            // 256 is 7 * 36 + 4, so taking 252 to 255 as well would give the first four characters
            // an eighth chance. 251 is the last byte kept and maps to 251 % 36 = 35, the letter z.
            if (b >= 252) continue;
            key += kKeyAlphabet[b % 36];
            if (key.size() == kKeyLength) break;
        }
    }
    return key;
}

// A folder's entries, trying again briefly when listing fails for a moment.
eng::FsResult ListRetrying(const fs::path& folder, std::vector<std::string>& names) {
    eng::FsResult r;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        r = eng::FileSystem::Current().List(folder, names);
        if (r.Ok() || r.Missing()) return r;
    }
    return r;
}

// The settings copies kept aside as damaged, newest first. `looked` is not
// Ok when the folder could not be listed (a missing folder holds none).
std::vector<std::string> DamagedSettingsCopies(eng::FsResult& looked) {
    fs::path settings = eng::Settings::FilePath();
    std::vector<std::string> names;
    std::vector<std::string> copies;
    looked = ListRetrying(settings.parent_path(), names);
    if (looked.Missing()) looked = {};
    if (!looked.Ok()) return copies;
    const std::string prefix = settings.filename().string() + ".damaged-";
    for (auto& n : names)
        if (n.rfind(prefix, 0) == 0 && !n.ends_with(".tmp")) copies.push_back((settings.parent_path() / n).string());
    // Stamps of one width sort by time; a longer stamp is newer.
    std::sort(copies.begin(), copies.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() > b.size() : a > b;
    });
    return copies;
}

}  // namespace

std::optional<std::string> FileHelper::FindKeyInDamagedText(const std::string& text) {
    // Whatever still parses as a whole is read as JSON first.
    try {
        auto j = RecordJson::Json::parse(text);
        if (j.is_object() && j.contains(KeySetting) && j[KeySetting].is_string() &&
            IsValidKey(j[KeySetting].get<std::string>()))
            return j[KeySetting].get<std::string>();
    } catch (const std::exception&) {}
    // Else token by token: a "saveKey" string followed by a colon and a string
    // of the right form, wherever it stands and however it is spaced.
    std::optional<std::string> found;
    const std::string name = KeySetting;
    eng::ForEachStringMember(
        text,
        [&](const std::string&, const std::string& value) {
            // The last one wins, as it would in a JSON object.
            if (IsValidKey(value)) found = value;
        },
        &name);
    return found;
}

namespace {

struct Recovery {
    std::optional<std::string> key;
    bool copiesExist = false;
    // Not Ok when the settings folder could not be looked at.
    eng::FsResult looked;
};

Recovery RecoverKeyFromDamagedSettings() {
    Recovery out;
    for (auto& c : DamagedSettingsCopies(out.looked)) {
        out.copiesExist = true;
        std::string text;
        if (!eng::FileSystem::Current().Read(c, text).Ok()) continue;
        if (auto key = FileHelper::FindKeyInDamagedText(text)) {
            out.key = key;
            return out;
        }
    }
    return out;
}

// Whether any save file (or a copy of one) is in the save folder: a new key
// would make all of them unreadable. A folder that cannot be listed is not
// an empty one: `looked` then says why.
bool SavesExist(eng::FsResult& looked) {
    std::vector<std::string> names;
    looked = ListRetrying(eng::DataFolder::Data() / "Processes", names);
    if (looked.Missing()) looked = {};
    if (!looked.Ok()) return false;
    return std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.rfind("main", 0) == 0; });
}

void ResolveKey() {
    auto& s = Keys();
    s.resolved = true;
    s.ready = false;
    s.key.clear();
    s.problem.clear();
    s.kind = FileHelper::KeyIssue::None;
    auto fail = [&](FileHelper::KeyIssue kind, const std::string& why) {
        s.kind = kind;
        s.problem = why;
        eng::Log::Error(why);
    };

    if (const char* env = std::getenv(FileHelper::KeyEnvironment); env && *env) {
        if (!FileHelper::IsValidKey(env)) {
            fail(FileHelper::KeyIssue::WrongForm, std::string("save key in ") + FileHelper::KeyEnvironment +
                                                      " is not 32 digits and lower-case letters; the save files "
                                                      "are left untouched");
            return;
        }
        s.key = env;
        s.ready = true;
        return;
    }

    std::string where = eng::Settings::FilePath().string();
    if (eng::Settings::File() == eng::Settings::FileState::Unreadable) {
        fail(FileHelper::KeyIssue::Unreadable,
             "the settings file " + where + " cannot be read; the save files are left untouched");
        return;
    }
    if (eng::Settings::Has(FileHelper::KeySetting)) {
        auto stored = eng::Settings::GetString(FileHelper::KeySetting);
        // A value of another kind (null, a number) is a broken setting, not a
        // missing one: replacing it would orphan every save made with the old key.
        if (!stored || !FileHelper::IsValidKey(*stored)) {
            fail(FileHelper::KeyIssue::WrongForm, std::string("save key '") + FileHelper::KeySetting + "' in " + where +
                                                      " is not 32 digits and lower-case letters; the save files "
                                                      "are left untouched");
            return;
        }
        s.key = *stored;
        s.ready = true;
        return;
    }

    // A settings file that could not be parsed was kept aside; its key still
    // opens the saves, so take it back before making a new one.
    Recovery recovery = RecoverKeyFromDamagedSettings();
    std::optional<std::string> fresh = recovery.key;
    bool recovered = fresh.has_value();
    // Not knowing whether saves are there is no first start: a new key could orphan them.
    if (!fresh && !recovery.looked.Ok()) {
        fail(FileHelper::KeyIssue::CannotLook, "the folder of " + where + " cannot be listed (" +
                                                   recovery.looked.Message() + "); the save files are left untouched");
        return;
    }
    eng::FsResult savesLooked;
    const bool savesExist = !fresh && SavesExist(savesLooked);
    if (!fresh && !savesLooked.Ok()) {
        fail(FileHelper::KeyIssue::CannotLook,
             "the save folder cannot be listed (" + savesLooked.Message() + "); the save files are left untouched");
        return;
    }
    if (!fresh && recovery.copiesExist) {
        fail(FileHelper::KeyIssue::Lost, "no save key in " + where +
                                             " nor in the damaged copies kept beside it; the save files are left "
                                             "untouched");
        return;
    }
    if (savesExist) {
        fail(FileHelper::KeyIssue::Lost,
             "no save key in " + where + " but save files exist; the save files are left untouched");
        return;
    }
    if (!fresh) fresh = GenerateKey();
    if (!fresh) {
        fail(FileHelper::KeyIssue::NotStored, "no random source for a new save key; progress will not be saved");
        return;
    }
    eng::Settings::Set(FileHelper::KeySetting, *fresh);
    if (!eng::Settings::Save()) {
        // Saves made with a key that is not stored could never be read again.
        fail(FileHelper::KeyIssue::NotStored,
             "the save key could not be stored in " + where + "; progress will not be saved");
        return;
    }
    s.key = std::move(*fresh);
    s.ready = true;
    eng::Log::Info(
        std::string(recovered ? "recovered the save key from a damaged settings file" : "created a new save key") +
        "; it is kept as '" + FileHelper::KeySetting + "' in " + where);
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

bool FileHelper::IsFileExists(const std::string& fileName) { return eng::FileSystem::Current().Status(fileName).Ok(); }

bool FileHelper::IsDirectoryExists(const std::string& fileName) {
    return eng::FileSystem::Current().Status(fileName).Ok();
}

bool FileHelper::CreateDirectory(const std::string& fileName) {
    if (auto r = eng::FileSystem::Current().CreateFolder(fileName); !r.Ok()) {
        eng::Log::Error("cannot create folder " + fileName + ": " + r.Message());
        return false;
    }
    return true;
}

bool FileHelper::CreateFile(const std::string& fileName, const std::string& content) {
    std::string err;
    if (!eng::WriteFileAtomic(fileName, content, true, &err)) {
        eng::Log::Error("save failed: " + err);
        return false;
    }
    return true;
}

std::string FileHelper::GetDataStrOrigin(const std::string& fileName) {
    std::string text;
    if (auto r = eng::FileSystem::Current().Read(fileName, text); !r.Ok())
        throw std::runtime_error("cannot read: " + r.Message());
    return text;
}

// The check keeps an empty key from reaching the cipher, since Key returns an empty string after a
// failed resolve.
std::string FileHelper::GetDataStr(const std::string& origindata) {
    if (!KeyReady()) throw std::runtime_error("no usable save key");
    return RijndaelDecrypt(origindata, Key());
}

// PKCS#7 padding adds 1 to 16 bytes: 40 bytes of JSON become 48 of ciphertext and then 64
// characters of Base64.
std::string FileHelper::RijndaelEncrypt(const std::string& pString, const std::string& pKey) {
    auto out =
        eng::Crypto::Aes256EcbEncrypt(reinterpret_cast<const unsigned char*>(pString.data()), pString.size(), pKey);
    return eng::Crypto::EncodeBase64(out.data(), out.size());
}

std::string FileHelper::RijndaelDecrypt(const std::string& pString, const std::string& pKey) {
    auto cipher = eng::Crypto::DecodeBase64(pString);
    // Padding makes even an empty text one block of 16 bytes, so no bytes at all, or 20 with 20 %
    // 16 = 4, can only be damage.
    if (cipher.empty() || cipher.size() % 16 != 0) throw std::runtime_error("ciphertext length is not whole blocks");
    auto plain = eng::Crypto::Aes256EcbDecrypt(cipher.data(), cipher.size(), pKey);
    return std::string(plain.begin(), plain.end());
}

namespace {

// Stamps go by the second, so another file of the same name kept in that second gets -2, the next
// -3, until a name is free.
std::string FreeAsideName(const std::string& fileName) {
    std::string base = fileName + ".damaged-" + Timestamp();
    std::string aside = base;
    for (int i = 2; eng::FileSystem::Current().Status(aside).Ok(); ++i) aside = base + "-" + std::to_string(i);
    return aside;
}

}  // namespace

bool FileHelper::KeepCopyAside(const std::string& fileName, const std::string& content) {
    std::string aside = FreeAsideName(fileName);
    // Written whole under a temporary name first: a kill leaves no empty copy.
    auto& files = eng::FileSystem::Current();
    const std::string tmp = aside + ".tmp";
    eng::FsResult r = eng::WriteFresh(files, tmp, content, true);
    if (r.Ok()) r = files.Rename(tmp, aside);
    if (!r.Ok()) {
        files.Remove(tmp);
        eng::Log::Warning("cannot keep a copy of the unreadable save " + fileName + ": " + r.Message());
        return false;
    }
    eng::Log::Warning("unreadable save " + fileName + " kept aside as " + fs::path(aside).filename().string());
    return true;
}

std::optional<std::string> FileHelper::KeepAside(const std::string& fileName) {
    std::string aside = FreeAsideName(fileName);
    auto& files = eng::FileSystem::Current();
    if (auto r = files.Rename(fileName, aside); !r.Ok()) {
        eng::Log::Warning("cannot move unreadable save " + fileName + " aside: " + r.Message());
        return std::nullopt;
    }
    eng::Log::Warning("unreadable save " + fileName + " kept aside as " + fs::path(aside).filename().string());
    return aside;
}

// Turns a missing key and a cipher exception alike into a logged nothing, and SetData then skips
// CreateFile, which leaves the old save as it was.
std::optional<std::string> FileHelper::Seal(const std::string& plain) {
    if (!KeyReady()) {
        eng::Log::Error("save failed: " + KeyProblem());
        return std::nullopt;
    }
    try {
        return RijndaelEncrypt(plain, Key());
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("save failed: ") + e.what());
        return std::nullopt;
    }
}

bool FileHelper::IsValidKey(const std::string& candidate) {
    if (candidate.size() != kKeyLength) return false;
    for (char c : candidate)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

// The first call does the whole search, which may write the settings file; later calls only return
// the stored answer.
bool FileHelper::KeyReady() {
    if (!Keys().resolved) ResolveKey();
    return Keys().ready;
}

const std::string& FileHelper::KeyProblem() {
    KeyReady();
    return Keys().problem;
}

FileHelper::KeyIssue FileHelper::KeyProblemKind() {
    KeyReady();
    return Keys().kind;
}

// Empty unless KeyReady is true. The reference points into the shared state, so its text changes
// with Reset.
const std::string& FileHelper::Key() {
    KeyReady();
    return Keys().key;
}

void FileHelper::Reset() { Keys() = KeyState{}; }
