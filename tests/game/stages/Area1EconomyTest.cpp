#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/assets/Resources.h"
#include "game/automation/Simulator.h"

namespace {

using Counts = std::map<std::string, int>;

nlohmann::json Component(const std::string& path) { return eng::Resources::LoadJson(path)["components"][0]; }

std::string Key(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void AddCosts(Counts& need, const nlohmann::json& list, const char* numField) {
    for (auto& m : list) need[Key(m["material"].get<std::string>())] += m[numField].get<int>();
}

// What the camp asks for the cabin, the blacksmith and the equipment `hero`
// wears, with the blueprints that unlock them.
Counts CampCosts(const HeroRecord& hero) {
    Counts need;
    for (const char* b : {"Data/Building/Cabin", "Data/Building/Blacksmith"}) {
        nlohmann::json building = Component(b);
        AddCosts(need, building["materials"], "num");
        need[std::string(Key(b)) + "Blueprint"] += 1;
    }
    if (!hero.Weapon.empty()) {
        nlohmann::json weapon = Component("Data/Equipment/Weapon/" + hero.Weapon);
        AddCosts(need, weapon["BasicMaterials"], "num");
        need[hero.Weapon + "Blueprint"] += 1;
    }
    if (!hero.Shield.empty()) {
        nlohmann::json shield = Component("Data/Equipment/Shield/" + hero.Shield);
        AddCosts(need, shield["BasicMaterials"], "num");
        need[hero.Shield + "Blueprint"] += 1;
    }
    return need;
}

// The equipment each stage's band is measured with is paid for by the sure
// first-win rewards of the stages before it (drops and repeats aside), after
// building the cabin (to heal) and the blacksmith; and winning every stage
// of area 1 once pays for both buildings and both pieces of equipment.
TEST(Area1EconomyTest, FirstWinsPayForTheCampBeforeTheStagesThatExpectIt) {
    BalanceCurve curve;
    std::string why;
    ASSERT_TRUE(BalanceCurve::Load(curve, why)) << why;
    Counts earned;
    HeroRecord both;
    both.Weapon = "IronSword";
    both.Shield = "Buckler";
    for (int n = 1; n <= 21; ++n) {
        std::string stage = "1-" + std::to_string(n);
        SCOPED_TRACE(stage);
        const auto* band = curve.Find(stage);
        ASSERT_NE(band, nullptr);
        const HeroRecord& hero = curve.heroes.at(band->hero);
        if (!hero.Weapon.empty() || !hero.Shield.empty()) {
            for (auto& [item, num] : CampCosts(hero)) EXPECT_GE(earned[item], num) << item;
        }
        nlohmann::json tpl = Component("Data/Stage/area1/" + stage);
        for (auto& r : tpl["firstWinRewards"])
            if (r["Rate"].get<int>() >= 100) earned[Key(r["Item"].get<std::string>())] += r["Num"].get<int>();
    }
    for (auto& [item, num] : CampCosts(both)) EXPECT_GE(earned[item], num) << item << " after all of area 1";
}

}  // namespace
