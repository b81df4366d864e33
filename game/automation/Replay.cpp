/*
 * Reads, checks and writes the JSON of a recorded battle and of the hero who plays it, and puts
 * that hero into the game state. Loading goes from file to parsed JSON to the record's FromJson,
 * which fills a local copy and hands it over only once its checks have passed, so a failed load
 * leaves the caller's object as it was. Failures come back as false with a message in error.
 */
#include "game/automation/Replay.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/assets/Resources.h"
#include "game/common/Global.h"
#include "game/progress/PlayerBasicModel.h"
#include "game/state/GameManager.h"

namespace {

bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& j, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, bad text gives a discarded value to test for instead of a
    // throw.
    j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded()) {
        error = file.string() + ": not JSON";
        return false;
    }
    return true;
}

// A record read from its file; its errors are prefixed with the file's name.
template <class Record>
bool LoadRecord(const std::filesystem::path& file, Record& out, std::string& error) {
    nlohmann::json j;
    if (!ReadJsonFile(file, j, error)) return false;
    if (!Record::FromJson(j, out, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

// Whether a JSON whole number is one of T's values, not cut down to one.
template <class T>
bool FitsIn(const nlohmann::json& v) {
    // Numbers stored as unsigned are compared as unsigned, since one above the int64 maximum would
    // not survive the signed read below. For a 32-bit T, 3000000000 is over 2147483647 and does
    // not fit.
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    const auto n = v.get<std::int64_t>();
    // A negative number never fits an unsigned T, so a seed of -1 is refused instead of wrapping
    // round to a huge one.
    if (n < 0) return std::is_signed_v<T> && n >= static_cast<std::int64_t>(std::numeric_limits<T>::min());
    return static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
}

// Reads one optional field. An absent one is no error and leaves out at the default it already
// holds. T picks the check: text, any number, or a whole number within T's range, so 2.0 is
// refused for an integer field.
template <class T>
bool Field(const nlohmann::json& j, const char* name, T& out, std::string& error) {
    if (!j.contains(name)) return true;
    const auto& v = j.at(name);
    if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) {
            error = std::string(name) + " must be text";
            return false;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) {
            error = std::string(name) + " must be a number";
            return false;
        }
    } else {
        if (!v.is_number_integer() || !FitsIn<T>(v)) {
            error = std::string(name) + " must be a whole number from " +
                    std::to_string(std::numeric_limits<T>::min()) + " to " +
                    std::to_string(std::numeric_limits<T>::max());
            return false;
        }
    }
    out = v.get<T>();
    return true;
}

const char* KindName(TouchKind k) {
    switch (k) {
        case TouchKind::Down:
            return "down";
        case TouchKind::Move:
            return "move";
        default:
            return "up";
    }
}

}  // namespace

bool HeroRecord::FromJson(const nlohmann::json& j, HeroRecord& out, std::string& error) {
    if (!j.is_object()) {
        error = "a hero is an object of HPMax, HP, Attack, Weapon and Shield";
        return false;
    }
    // Unknown keys are refused, so a misspelt field such as "Hp" gives an error instead of quietly
    // leaving the default in place.
    for (auto& [key, v] : j.items()) {
        (void)v;
        if (key != "HPMax" && key != "HP" && key != "Attack" && key != "Weapon" && key != "Shield") {
            error = "unknown hero field '" + key + "'";
            return false;
        }
    }
    HeroRecord h;
    if (!Field(j, "HPMax", h.HPMax, error) || !Field(j, "HP", h.HP, error) || !Field(j, "Attack", h.Attack, error) ||
        !Field(j, "Weapon", h.Weapon, error) || !Field(j, "Shield", h.Shield, error))
        return false;
    // A hero given only HPMax starts with full hearts. This has to come before the range checks:
    // HPMax 2 without HP would otherwise keep the default HP of 3 and be refused as above its
    // maximum.
    if (!j.contains("HP")) h.HP = h.HPMax;
    if (h.HPMax < 1 || h.HPMax > PlayerBasicModel::kMaxHitPoints) {
        error = "hero HPMax must be 1 to " + std::to_string(PlayerBasicModel::kMaxHitPoints);
        return false;
    }
    if (h.HP < 1 || h.HP > h.HPMax) {
        error = "hero HP must be 1 to HPMax";
        return false;
    }
    if (h.Attack < 0 || h.Attack > PlayerBasicModel::kMaxAttack) {
        error = "hero Attack must be 0 to " + std::to_string(PlayerBasicModel::kMaxAttack);
        return false;
    }
    // Pairs each equipment key with the folder its template lives in, so both go through the same
    // test. An empty key means nothing is worn and is accepted.
    for (auto [key, root] :
         {std::pair{&h.Weapon, &Global::WeaponDataPath}, std::pair{&h.Shield, &Global::ShieldDataPath}}) {
        if (key->empty()) continue;
        // The key is tested before it is joined to the folder path, so a key that fails the first
        // test is never looked up.
        if (!eng::Resources::IsSafeKey(*key) || !eng::Resources::LoadTemplate(*root + *key)) {
            error = "no equipment '" + *key + "' under " + *root;
            return false;
        }
    }
    out = h;
    return true;
}

bool HeroRecord::Load(const std::filesystem::path& file, HeroRecord& out, std::string& error) {
    return LoadRecord(file, out, error);
}

nlohmann::json HeroRecord::ToJson() const {
    return {{"HPMax", HPMax}, {"HP", HP}, {"Attack", Attack}, {"Weapon", Weapon}, {"Shield", Shield}};
}

void HeroRecord::Apply() const {
    auto& gm = GameManager::Instance();
    // The battle measures this hero, not the player's: nothing of it is saved.
    gm.KeepOffSaves("a measured battle plays its own hero and saves nothing");
    gm.PlayerBasic.HPMax = HPMax;
    gm.PlayerBasic.HP = HP;
    gm.PlayerBasic.Attack = Attack;
    auto& eq = gm.Equipments;
    // Starts from empty equipment, so nothing the player wore or owned carries over into the
    // measured battle.
    eq = EquipmentsModel{};
    eq.Weapon = Weapon;
    eq.Shield = Shield;
    // What the hero wears is also put in the list of owned equipment, at level 1; the worn keys
    // alone would leave that list empty.
    for (auto* key : {&Weapon, &Shield}) {
        if (key->empty()) continue;
        EquipmentModel made;
        made.EquipmentKey = *key;
        made.EquipmentLevel = 1;
        eq.List().push_back(made);
    }
    if (!Weapon.empty()) eq.WeaponModel = eng::Resources::LoadTemplate(Global::WeaponDataPath + Weapon);
    if (!Shield.empty()) eq.ShieldModel = eng::Resources::LoadTemplate(Global::ShieldDataPath + Shield);
}

// Each touch becomes a list of four, such as [12, "down", 540.0, 960.0], which is the shape
// FromJson expects.
nlohmann::json Replay::ToJson() const {
    nlohmann::json t = nlohmann::json::array();
    for (auto& e : touches) t.push_back({e.frame, KindName(e.kind), e.at.x, e.at.y});
    return {{"version", kVersion},   {"stage", stage},         {"seed", seed},
            {"hero", hero.ToJson()}, {"frameTime", frameTime}, {"outcome", outcome},
            {"frames", frames},      {"hashes", hashes},       {"touches", t}};
}

bool Replay::FromJson(const nlohmann::json& j, Replay& out, std::string& error) {
    // Only the exact version is accepted; a replay of another version is refused, not converted.
    if (!j.is_object() || !j.contains("version") || j["version"] != kVersion) {
        error = "not a replay of version " + std::to_string(kVersion);
        return false;
    }
    Replay r;
    if (!Field(j, "stage", r.stage, error) || !Field(j, "seed", r.seed, error) ||
        !Field(j, "frameTime", r.frameTime, error) || !Field(j, "outcome", r.outcome, error) ||
        !Field(j, "frames", r.frames, error))
        return false;
    // Below a millisecond a frame hardly moves the clock: the battle would never end.
    if (r.stage.empty() || !(r.frameTime >= 0.001 && r.frameTime <= 0.1)) {
        error = "a replay needs a stage and a frame time from 0.001 to 0.1 s";
        return false;
    }
    if (r.frames < 0 || r.frames > kMaxFrames) {
        error = "frames must be 0 to " + std::to_string(kMaxFrames);
        return false;
    }
    // Without a hero entry the default record stays: 3 of 3 hearts, Attack 0 and no equipment.
    if (j.contains("hero") && !HeroRecord::FromJson(j["hero"], r.hero, error)) return false;
    if (j.contains("hashes")) {
        if (!j["hashes"].is_array()) {
            error = "hashes must be a list";
            return false;
        }
        for (auto& h : j["hashes"]) {
            if (!h.is_string()) {
                error = "hashes must be texts";
                return false;
            }
            r.hashes.push_back(h.get<std::string>());
        }
    }
    if (j.contains("touches")) {
        if (!j["touches"].is_array()) {
            error = "touches must be a list";
            return false;
        }
        // Starting from 0 makes the order check below refuse negative frames as well. Several
        // touches may share a frame, since only a smaller number than the last is an error.
        long long last = 0;
        for (auto& e : j["touches"]) {
            // The tests run from left to right: the elements are looked at only once the size is
            // known to be 4, and FitsIn is reached only with a whole number.
            if (!e.is_array() || e.size() != 4 || !e[0].is_number_integer() || !e[1].is_string() || !e[2].is_number() ||
                !e[3].is_number() || !FitsIn<long long>(e[0])) {
                error = "a touch is [frame, \"down\"|\"move\"|\"up\", x, y]";
                return false;
            }
            // Coordinates are compared as doubles, before they are narrowed to float for the
            // touch.
            if (std::abs(e[2].get<double>()) > kMaxCoordinate || std::abs(e[3].get<double>()) > kMaxCoordinate ||
                e[0].get<long long>() > kMaxFrames) {
                error = "a touch lies beyond frame " + std::to_string(kMaxFrames) + " or " +
                        std::to_string(static_cast<int>(kMaxCoordinate)) + " points from the screen";
                return false;
            }
            TouchEvent t;
            t.frame = e[0].get<long long>();
            std::string kind = e[1].get<std::string>();
            if (kind == "down")
                t.kind = TouchKind::Down;
            else if (kind == "move")
                t.kind = TouchKind::Move;
            else if (kind == "up")
                t.kind = TouchKind::Up;
            else {
                error = "unknown touch '" + kind + "'";
                return false;
            }
            if (t.frame < last) {
                error = "touches must be in frame order";
                return false;
            }
            last = t.frame;
            t.at = {e[2].get<float>(), e[3].get<float>()};
            r.touches.push_back(t);
        }
    }
    out = std::move(r);
    return true;
}

bool Replay::Save(const std::filesystem::path& file, std::string& error) const {
    // The error code is not looked at: if the folder is still missing, the file cannot be opened
    // and the stream test at the end reports it.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file);
    // One touch a line keeps recorded fixtures readable in a diff.
    auto j = ToJson();
    out << "{\n";
    bool first = true;
    // Writes the other fields one to a line, with touches held back to come last. The comma goes
    // before each entry except the first, so the touches list can follow with a comma of its own.
    for (auto& [key, v] : j.items()) {
        if (key == "touches") continue;
        out << (first ? "" : ",\n") << "  \"" << key << "\": " << v.dump();
        first = false;
    }
    out << ",\n  \"touches\": [";
    for (size_t i = 0; i < j["touches"].size(); ++i) out << (i ? ",\n    " : "\n    ") << j["touches"][i].dump();
    out << "\n  ]\n}\n";
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool Replay::Load(const std::filesystem::path& file, Replay& out, std::string& error) {
    return LoadRecord(file, out, error);
}
