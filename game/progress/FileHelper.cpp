#include "game/progress/FileHelper.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace fs = std::filesystem;

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kKeyLength = 32;
constexpr char kKeyAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string EncodeBase64(const unsigned char* data, size_t size) {
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    for (size_t i = 0; i < size; i += 3) {
        unsigned v = static_cast<unsigned>(data[i]) << 16;
        if (i + 1 < size) v |= static_cast<unsigned>(data[i + 1]) << 8;
        if (i + 2 < size) v |= data[i + 2];
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += i + 1 < size ? kBase64[(v >> 6) & 63] : '=';
        out += i + 2 < size ? kBase64[v & 63] : '=';
    }
    return out;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Strict apart from white space, which readers ignore.
std::vector<unsigned char> DecodeBase64(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) s += c;
    if (s.size() % 4 != 0) throw std::runtime_error("not Base64 (length)");
    std::vector<unsigned char> out;
    out.reserve(s.size() / 4 * 3);
    for (size_t i = 0; i < s.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s[i + k];
            if (c == '=' && i + 4 == s.size() && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad) throw std::runtime_error("not Base64 (padding)");
            v[k] = Base64Value(c);
            if (v[k] < 0) throw std::runtime_error("not Base64");
        }
        unsigned n = (unsigned(v[0]) << 18) | (unsigned(v[1]) << 12) | (unsigned(v[2]) << 6) | unsigned(v[3]);
        out.push_back(static_cast<unsigned char>(n >> 16));
        if (pad < 2) out.push_back(static_cast<unsigned char>(n >> 8));
        if (pad < 1) out.push_back(static_cast<unsigned char>(n));
    }
    return out;
}

struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

std::vector<unsigned char> Aes256Ecb(bool encrypt, const unsigned char* in, size_t size, const std::string& key) {
    if (key.size() != kKeyLength) throw std::runtime_error("the cipher key is not 32 bytes");
    if (size > static_cast<size_t>(INT32_MAX - 32)) throw std::runtime_error("too large");
    CipherContext c;
    if (!c.ctx) throw std::runtime_error("no cipher context");
    auto* k = reinterpret_cast<const unsigned char*>(key.data());
    int ok = encrypt ? EVP_EncryptInit_ex(c.ctx, EVP_aes_256_ecb(), nullptr, k, nullptr)
                     : EVP_DecryptInit_ex(c.ctx, EVP_aes_256_ecb(), nullptr, k, nullptr);
    if (ok != 1) throw std::runtime_error("cipher not available");
    std::vector<unsigned char> out(size + 16);
    int n1 = 0, n2 = 0;
    ok = encrypt ? EVP_EncryptUpdate(c.ctx, out.data(), &n1, in, static_cast<int>(size))
                 : EVP_DecryptUpdate(c.ctx, out.data(), &n1, in, static_cast<int>(size));
    if (ok != 1) throw std::runtime_error("cipher failed");
    ok = encrypt ? EVP_EncryptFinal_ex(c.ctx, out.data() + n1, &n2) : EVP_DecryptFinal_ex(c.ctx, out.data() + n1, &n2);
    if (ok != 1) throw std::runtime_error("wrong key or damaged content");
    out.resize(static_cast<size_t>(n1 + n2));
    return out;
}

// The raw text of a file that decrypts to a JSON object: good enough to be
// kept as the previous copy.
std::optional<std::string> ReadableRaw(const std::string& fileName) {
    try {
        std::string raw = FileHelper::GetDataStrOrigin(fileName);
        if (RecordIO::Json::parse(FileHelper::GetDataStr(raw)).is_object()) return raw;
    } catch (const std::exception&) {}
    return std::nullopt;
}

struct KeyState {
    bool resolved = false;
    bool ready = false;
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
        if (RAND_bytes(buf, sizeof buf) != 1) return std::nullopt;
        for (unsigned char b : buf) {
            if (b >= 252) continue;
            key += kKeyAlphabet[b % 36];
            if (key.size() == kKeyLength) break;
        }
    }
    return key;
}

// The newest settings copy kept aside as damaged that still names a key of the
// right form. Read as plain text: the file is damaged, not necessarily its key.
std::optional<std::string> RecoverKeyFromDamagedSettings() {
    namespace fs = std::filesystem;
    fs::path settings = eng::Settings::FilePath();
    std::error_code ec;
    if (!fs::is_directory(settings.parent_path(), ec)) return std::nullopt;
    std::vector<fs::path> copies;
    std::string prefix = settings.filename().string() + ".damaged-";
    for (auto& e : fs::directory_iterator(settings.parent_path(), ec))
        if (e.is_regular_file() && e.path().filename().string().rfind(prefix, 0) == 0) copies.push_back(e.path());
    std::sort(copies.begin(), copies.end(),
              [](const fs::path& a, const fs::path& b) { return a.string() > b.string(); });
    const std::regex pattern("\"" + std::string(FileHelper::KeySetting) + "\"\\s*:\\s*\"([0-9a-z]{32})\"");
    for (auto& c : copies) {
        std::ifstream in(c, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::smatch m;
        if (std::regex_search(text, m, pattern) && FileHelper::IsValidKey(m[1].str())) return m[1].str();
    }
    return std::nullopt;
}

void ResolveKey() {
    auto& s = Keys();
    s.resolved = true;
    s.ready = false;
    s.key.clear();
    s.problem.clear();
    auto fail = [&](const std::string& why) {
        s.problem = why;
        eng::Log::Error(why);
    };

    if (const char* env = std::getenv(FileHelper::KeyEnvironment); env && *env) {
        if (!FileHelper::IsValidKey(env)) {
            fail(std::string("save key in ") + FileHelper::KeyEnvironment +
                 " is not 32 digits and lower-case letters; the save files are left untouched");
            return;
        }
        s.key = env;
        s.ready = true;
        return;
    }

    std::string where = eng::Settings::FilePath().string();
    if (auto stored = eng::Settings::GetString(FileHelper::KeySetting)) {
        if (!FileHelper::IsValidKey(*stored)) {
            fail(std::string("save key '") + FileHelper::KeySetting + "' in " + where +
                 " is not 32 digits and lower-case letters; the save files are left untouched");
            return;
        }
        s.key = *stored;
        s.ready = true;
        return;
    }
    // A value of another kind is a broken setting, not a missing one:
    // replacing it would orphan every save made with the old key.
    if (!std::isnan(eng::Settings::GetNumber(FileHelper::KeySetting, std::nan(""))) ||
        eng::Settings::GetBool(FileHelper::KeySetting, false) == eng::Settings::GetBool(FileHelper::KeySetting, true)) {
        fail(std::string("save key '") + FileHelper::KeySetting + "' in " + where +
             " is not a text; the save files are left untouched");
        return;
    }

    // A settings file that could not be read was kept aside; its key still
    // opens the saves, so take it back before making a new one.
    std::optional<std::string> fresh = RecoverKeyFromDamagedSettings();
    bool recovered = fresh.has_value();
    if (!fresh) fresh = GenerateKey();
    if (!fresh) {
        fail("no random source for a new save key; progress will not be saved");
        return;
    }
    eng::Settings::Set(FileHelper::KeySetting, *fresh);
    if (!eng::Settings::Save()) {
        // Saves made with a key that is not stored could never be read again.
        fail("the new save key could not be stored in " + where + "; progress will not be saved");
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

bool FileHelper::IsFileExists(const std::string& fileName) {
    std::error_code ec;
    return fs::is_regular_file(fileName, ec);
}

bool FileHelper::IsDirectoryExists(const std::string& fileName) {
    std::error_code ec;
    return fs::is_directory(fileName, ec);
}

bool FileHelper::CreateDirectory(const std::string& fileName) {
    std::error_code ec;
    if (fs::is_directory(fileName, ec)) return true;
    fs::create_directories(fileName, ec);
    if (ec) {
        eng::Log::Error("cannot create folder " + fileName + ": " + ec.message());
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
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open");
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read");
    return ss.str();
}

std::string FileHelper::GetDataStr(const std::string& origindata) {
    if (!KeyReady()) throw std::runtime_error("no usable save key");
    return RijndaelDecrypt(origindata, Key());
}

std::string FileHelper::RijndaelEncrypt(const std::string& pString, const std::string& pKey) {
    auto out = Aes256Ecb(true, reinterpret_cast<const unsigned char*>(pString.data()), pString.size(), pKey);
    return EncodeBase64(out.data(), out.size());
}

std::string FileHelper::RijndaelDecrypt(const std::string& pString, const std::string& pKey) {
    auto cipher = DecodeBase64(pString);
    if (cipher.empty() || cipher.size() % 16 != 0) throw std::runtime_error("ciphertext length is not whole blocks");
    auto plain = Aes256Ecb(false, cipher.data(), cipher.size(), pKey);
    return std::string(plain.begin(), plain.end());
}

std::optional<std::string> FileHelper::KeepAside(const std::string& fileName) {
    std::string base = fileName + ".damaged-" + Timestamp();
    std::string aside = base;
    std::error_code ec;
    for (int i = 2; fs::exists(fs::symlink_status(aside, ec)); ++i) aside = base + "-" + std::to_string(i);
    fs::rename(fileName, aside, ec);
    if (ec) {
        eng::Log::Error("cannot move unreadable save " + fileName + " aside: " + ec.message());
        return std::nullopt;
    }
    eng::Log::Warning("unreadable save " + fileName + " kept aside as " + fs::path(aside).filename().string());
    return aside;
}

bool FileHelper::WriteData(const std::string& fileName, const std::string& plain) {
    if (!KeyReady()) {
        eng::Log::Error("save failed: " + fileName + ": " + KeyProblem());
        return false;
    }
    std::string text;
    try {
        text = RijndaelEncrypt(plain, Key());
    } catch (const std::exception& e) {
        eng::Log::Error("save failed: " + fileName + ": " + e.what());
        return false;
    }
    std::error_code ec;
    if (fs::exists(fs::symlink_status(fileName, ec))) {
        if (auto raw = ReadableRaw(fileName)) {
            // The previous good copy; a failure here must not stop the save itself.
            std::string err;
            if (!eng::WriteFileAtomic(fileName + ".bak", *raw, true, &err))
                eng::Log::Warning("previous copy not kept: " + err);
        } else if (!KeepAside(fileName)) {
            eng::Log::Error("save failed: " + fileName + " could not be kept aside and is left as it is");
            return false;
        }
    }
    return CreateFile(fileName, text);
}

bool FileHelper::IsValidKey(const std::string& candidate) {
    if (candidate.size() != kKeyLength) return false;
    for (char c : candidate)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

bool FileHelper::KeyReady() {
    if (!Keys().resolved) ResolveKey();
    return Keys().ready;
}

const std::string& FileHelper::KeyProblem() {
    KeyReady();
    return Keys().problem;
}

const std::string& FileHelper::Key() {
    KeyReady();
    return Keys().key;
}

void FileHelper::Reset() { Keys() = KeyState{}; }
