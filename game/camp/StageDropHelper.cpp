/*
 * Builds a reverse index from item key to the stages that can give the item, and formats it as a
 * hint text. The first query scans the stage templates under each resource root, follows their
 * references to objects, enemies and bosses, and keeps the result in the file-level table. Later
 * queries read that table until Reset clears it. Templates are walked as raw JSON, with each
 * level's shape checked before use.
 */
#include "game/camp/StageDropHelper.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "game/progress/Local.h"

namespace {

using DropTable = std::map<std::string, std::set<std::pair<std::pair<int, int>, std::string>>>;

// Item references are paths while the table is keyed by the last segment: "Items/Wood" becomes
// "Wood", and a name without a slash stays whole.
std::string KeyOfPath(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The item keys a template's components name in their reward lists.
void RewardsOf(const nlohmann::json& tpl, const char* field, std::set<std::string>& out) {
    if (!tpl.is_object() || !tpl.contains("components") || !tpl["components"].is_array()) return;
    for (auto& c : tpl["components"]) {
        // Components without the field are normal, since only some carry rewards.
        if (!c.is_object() || !c.contains(field) || !c[field].is_array()) continue;
        for (auto& r : c[field])
            if (r.is_object() && r.contains("Item") && r["Item"].is_string())
                out.insert(KeyOfPath(r["Item"].get<std::string>()));
    }
}

// A template that cannot be read gives nothing (the validator reports it).
nlohmann::json ReadJson(const std::string& path) {
    try {
        return eng::Resources::LoadJson(path);
    } catch (const std::exception&) {
        // A null value fails the object check in RewardsOf and has no components, so callers need
        // no error branch of their own.
        return nullptr;
    }
}

void DropsOfObject(const std::string& path, std::set<std::string>& out) {
    if (!path.empty()) RewardsOf(ReadJson(path), "Rewards", out);
}

// Gathers into a set, so an item given by several waves or rewards counts once for the stage.
std::set<std::string> DropsOfStage(const nlohmann::json& stage) {
    std::set<std::string> out;
    RewardsOf(stage, "firstWinRewards", out);
    RewardsOf(stage, "stageWinRewards", out);
    if (!stage.contains("components") || !stage["components"].is_array()) return out;
    for (auto& c : stage["components"]) {
        if (!c.is_object()) continue;
        if (c.contains("InitObjs") && c["InitObjs"].is_array())
            for (auto& o : c["InitObjs"])
                if (o.is_object() && o.contains("ObjectPrefab") && o["ObjectPrefab"].is_string())
                    DropsOfObject(o["ObjectPrefab"].get<std::string>(), out);
        if (c.contains("enemies") && c["enemies"].is_array())
            for (auto& wave : c["enemies"])
                if (wave.is_object() && wave.contains("EnemyGroup") && wave["EnemyGroup"].is_array())
                    for (auto& e : wave["EnemyGroup"])
                        if (e.is_object() && e.contains("enemy") && e["enemy"].is_string())
                            DropsOfObject(e["enemy"].get<std::string>(), out);
        // The bosses of the scripted stages.
        for (const char* boss : {"elite", "bossPrefab"})
            if (c.contains(boss) && c[boss].is_string()) DropsOfObject(c[boss].get<std::string>(), out);
    }
    return out;
}

// "1-12" to (1, 12) for ordering; keys of another form sort last.
std::pair<int, int> Order(const std::string& key) {
    auto dash = key.find('-');
    try {
        // Numbers are compared because text order would put "1-12" before "1-2"; as pairs, (1, 2)
        // comes before (1, 12). A part that is not a number makes stoi throw, which leads to the
        // fallback below.
        if (dash != std::string::npos) return {std::stoi(key.substr(0, dash)), std::stoi(key.substr(dash + 1))};
    } catch (...) {}
    // Keys sharing this fallback pair are then ordered by their text, the second half of the set
    // entry.
    return {1 << 30, 0};
}

DropTable table;
bool tableRead = false;

DropTable& Table() {
    if (tableRead) return table;
    // Set apart from the table's contents, so a scan that finds no drops is not repeated on each
    // query.
    tableRead = true;
    std::set<std::string> seen;
    for (auto& root : eng::Resources::Roots()) {
        std::error_code ec;
        // With an error code, a root that lacks this folder yields an empty range instead of
        // throwing.
        for (auto& area : std::filesystem::directory_iterator(root / "Data/Stage", ec)) {
            if (!area.is_directory()) continue;
            std::string areaName = area.path().filename().string();
            std::error_code ec2;
            for (auto& f : std::filesystem::directory_iterator(area.path(), ec2)) {
                if (f.path().extension() != ".json") continue;
                std::string key = f.path().stem().string();
                // The first root that has a stage wins, as loading does.
                if (!seen.insert(areaName + "/" + key).second) continue;
                // The path is relative and has no extension, leaving LoadJson to resolve it across
                // the roots.
                nlohmann::json j = ReadJson("Data/Stage/" + areaName + "/" + key);
                for (auto& item : DropsOfStage(j)) table[item].insert({Order(key), key});
            }
        }
    }
    return table;
}

}  // namespace

void StageDropHelper::Reset() {
    // Both must be reset: the flag alone would merge new results into old ones, and the clear
    // alone would leave the table empty.
    table.clear();
    tableRead = false;
}

std::vector<std::string> StageDropHelper::StagesDropping(const std::string& itemKey) {
    std::vector<std::string> out;
    auto& t = Table();
    // Uses find because indexing would insert an empty entry for each unknown item.
    if (auto it = t.find(itemKey); it != t.end())
        for (auto& [order, key] : it->second) out.push_back(key);
    return out;
}

std::string StageDropHelper::DropLine(const std::string& itemKey) {
    auto stages = StagesDropping(itemKey);
    if (stages.empty()) return Local::GetUILocal(UIText::DropsNowhere);
    std::string list;
    // At most five stages are listed. With seven, the first five are joined and the ellipsis
    // stands for the other two.
    for (size_t i = 0; i < stages.size() && i < 5; ++i) list += (i ? "、" : "") + stages[i];
    if (stages.size() > 5) list += "…";
    std::string text = Local::GetUILocal(UIText::DropsFrom);
    // The list replaces the three characters of the placeholder; a text without it is returned
    // unchanged.
    auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, list);
    return text;
}
