/*
 * Builds a small battle without the game's real assets. SetUp writes minimal templates, resets the
 * global state, gives the hero fixed numbers and wires the managers to a test stage. Build() then
 * turns rows of letters into board objects, and At(), Kind() and Picture() read the board back in
 * the same notation. TestEnemy supplies the monster side of a strike, with fields a test can set.
 */
#include "tests/game/battle/BattleTestKit.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/ObjectHelper.h"

// Registration lets the JSON templates below name these classes in their "type" field.
LIUYAN_COMPONENT(TestEnemy)
LIUYAN_COMPONENT(TestNature)
LIUYAN_COMPONENT(TestResultScreen)

bool TestEnemy::CheckNextLink(ObjectTypeEnum currentType, ObjectBase* next) {
    if (!next) return false;
    // Kinds below 100 must match each other. If either one is 100 or more, only the distance
    // decides.
    if (static_cast<int>(currentType) < 100 && static_cast<int>(next->objectType) < 100 &&
        currentType != next->objectType)
        return false;
    return ObjectHelper::CheckDistance(this, next, linkRange);
}

BattleActiveResult TestEnemy::ActiveTest(ObjectTypeEnum currentType, bool& isKill) {
    BattleActiveResult r;
    isKill = false;
    if (static_cast<int>(woundType) < 100 && BATTLE_MANAGER && woundType != currentType) return r;
    // The value -1 means that no damage has been taken over yet. The first call stores the chain's
    // current damage and later calls keep using it; a value set beforehand is used as it is.
    if (testDamage == -1) testDamage = BATTLE_MANAGER->ActiveResult().Damage;
    // Damage is returned as a negative change of hp, never more than the monster has. With damage
    // 3, hp 5 gives -3 and no kill, while hp 1 gives -1 and a kill.
    if (testDamage < hp) {
        r.Damage = -testDamage;
    } else {
        isKill = true;
        r.Damage = -hp;
    }
    return r;
}

namespace {
const char* kGem = R"({"name": "%N", "components": [{"type": "%T", "objectType": "%O", "templateKey": "%N"}]})";

std::string Fill(std::string s, const std::string& n, const std::string& t, const std::string& o) {
    auto rep = [&s](const std::string& from, const std::string& to) {
        // Each search starts again at the front, so every occurrence is replaced, such as the two
        // %N in the template. The inserted text must not contain the placeholder itself, or the
        // loop would never end.
        for (size_t p; (p = s.find(from)) != std::string::npos;) s.replace(p, from.size(), to);
    };
    rep("%N", n);
    rep("%T", t);
    rep("%O", o);
    return s;
}

// The letters used in board pictures. A new one also needs its template written in SetUp() and a
// branch in Kind().
const std::map<char, std::string> kPaths = {
    {'P', "Test/Player"},    {'B', "Test/BlueGem"}, {'G', "Test/GreenGem"},   {'R', "Test/RedGem"},
    {'Y', "Test/YellowGem"}, {'E', "Test/Enemy"},   {'F', "Test/FixedStone"}, {'I', "Test/Immortal"},
};
}  // namespace

void BattleFixture::SetUp() {
    EngineFixture::SetUp();
    Global::ResetToDefaults();
    GameManager::Reset();
    // The hero below is the test's own: no save is read over it.
    GameManager::Instance().KeepOffSaves("the test's own hero");
    GameManager::Instance().PlayerBasic.Attack = 1;
    GameManager::Instance().PlayerBasic.HP = 5;
    GameManager::Instance().PlayerBasic.HPMax = 5;
    WriteAsset("Test/Player.json", Fill(kGem, "Player", "PlayerBattleManager", "Player"));
    WriteAsset("Test/BlueGem.json", Fill(kGem, "BlueGem", "BlueGemManager", "BlueGem"));
    WriteAsset("Test/GreenGem.json", Fill(kGem, "GreenGem", "GreenGemManager", "GreenGem"));
    WriteAsset("Test/RedGem.json", Fill(kGem, "RedGem", "RedGemManager", "RedGem"));
    WriteAsset("Test/YellowGem.json", Fill(kGem, "YellowGem", "YellowGemManager", "YellowGem"));
    WriteAsset("Test/Enemy.json", Fill(kGem, "Enemy", "TestEnemy", "Enemy"));
    WriteAsset("Test/FixedStone.json",
               R"({"name": "FixedStone", "components": [{"type": "TestNature", "objectType": "NatureObject",
                   "attrs": ["fix"]}]})");
    WriteAsset("Test/Immortal.json",
               R"({"name": "Immortal", "components": [{"type": "TestNature", "objectType": "NatureObject",
                   "immortal": true}]})");

    auto* go = eng::GameObject::Create("Battle");
    bm = go->AddComponent<BattleManager>();
    board = go->AddComponent<BattleGemManager>();
    bridge = go->AddComponent<BattleStageManager>();
    bm->playerPrefab = Tpl("Test/Player");
    // Both managers are attached and the player's template is set before this call, and the stage
    // is linked in both directions before InitStep(). Keep that order when adding to the setup.
    bm->InitComponents();
    auto* stageObj = eng::GameObject::Create("Stage");
    stage = stageObj->AddComponent<TestStage>();
    stage->BATTLE_MANAGER = bm;
    bridge->CurrentStage = stage;
    bm->InitStep();
}

void BattleFixture::TearDown() {
    // Build() changes the global board size, so it is reset here and cannot reach the next test.
    Global::ResetToDefaults();
    GameManager::Reset();
    EngineFixture::TearDown();
}

LoadedTemplate BattleFixture::Tpl(const std::string& path) const {
    LoadedTemplate r;
    r.path = path;
    r.tpl = eng::Resources::LoadTemplate(path);
    // EXPECT is used because ASSERT cannot stand in a function that returns a value; the error
    // text is added to the failure.
    EXPECT_TRUE(r.tpl) << path << ": " << eng::Resources::LastError();
    return r;
}

// The rows are drawn from top to bottom and take their width from the first one, so there must be
// at least one and all should be equally long. A dot leaves the cell empty, and a letter missing
// from kPaths throws.
void BattleFixture::Build(const std::vector<std::string>& rows, const std::string& gemList) {
    const int H = static_cast<int>(rows.size());
    const int W = static_cast<int>(rows[0].size());
    Global::BattleXNum = W;
    Global::BattleYNum = H;
    bridge->ObjPrefabs.clear();
    for (char c : gemList) bridge->ObjPrefabs.push_back(Tpl(kPaths.at(c)));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Row y = 0 is the last string: for {"EEE", "PBE"} it reads "PBE". Objects are created
            // from there upwards, left to right, which sets their order in the board's list.
            char c = rows[static_cast<size_t>(H - 1 - y)][static_cast<size_t>(x)];
            if (c == '.') continue;
            ObjectBase* o = board->genrateObj(*Tpl(kPaths.at(c)).tpl, x, y);
            if (c == 'P') board->Player = dynamic_cast<PlayerBattleManager*>(o);
        }
}

ObjectBase* BattleFixture::At(int x, int y) const {
    // Handles of destroyed objects can be empty and are skipped; an empty cell gives a null
    // result.
    for (auto& r : board->ObjList())
        if (r && r->BattlePos == BattleIntPair{x, y}) return r.Get();
    return nullptr;
}

char BattleFixture::Kind(int x, int y) const {
    ObjectBase* o = At(x, y);
    if (!o) return '.';
    const std::string& k = o->gameObject()->name;
    // rfind with position 0 tests only the start of the name, so a name with something appended
    // still counts.
    if (k.rfind("Player", 0) == 0) return 'P';
    if (k.rfind("BlueGem", 0) == 0) return 'B';
    if (k.rfind("GreenGem", 0) == 0) return 'G';
    if (k.rfind("RedGem", 0) == 0) return 'R';
    if (k.rfind("YellowGem", 0) == 0) return 'Y';
    if (k.rfind("Enemy", 0) == 0) return 'E';
    if (k.rfind("FixedStone", 0) == 0) return 'F';
    if (k.rfind("Immortal", 0) == 0) return 'I';
    return '?';
}

std::vector<std::string> BattleFixture::Picture() const {
    std::vector<std::string> rows;
    // Counts down from the top row so that the result can be compared directly with the rows given
    // to Build().
    for (int y = Global::BattleYNum - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < Global::BattleXNum; ++x) row += Kind(x, y);
        rows.push_back(row);
    }
    return rows;
}
