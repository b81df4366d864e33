/*
 * Turns drawn boards into battles with real monsters and plays single monster turns on them.
 * BuildWith takes the monster letters out of the picture, builds the rest and then hands each one
 * to Born, so the piece is there when they arrive. Turn starts the enemies and runs time until
 * none is left running.
 */
#include "tests/game/inhabitants/enemies/EnemyKit.h"

#include "engine/core/Time.h"

std::vector<std::string> EnemyFixture::Grid(int w, int h, char fill) {
    return std::vector<std::string>(static_cast<size_t>(h), std::string(static_cast<size_t>(w), fill));
}

void EnemyFixture::Put(std::vector<std::string>& rows, int x, int y, char c) {
    // Row 0 is the bottom of the board but the last string: with 9 rows, y = 0 is index 8.
    rows[rows.size() - 1 - static_cast<size_t>(y)][static_cast<size_t>(x)] = c;
}

void EnemyFixture::BuildWith(std::vector<std::string> rows, const Legend& monsters) {
    std::vector<std::pair<BattleIntPair, std::string>> later;
    const int H = static_cast<int>(rows.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < static_cast<int>(rows[0].size()); ++x) {
            char& c = rows[static_cast<size_t>(H - 1 - y)][static_cast<size_t>(x)];
            if (auto it = monsters.find(c); it != monsters.end()) {
                // Noted from the bottom row up and left to right, which is also the order of
                // birth.
                later.push_back({{x, y}, it->second});
                c = '.';
            }
        }
    Build(rows);
    for (auto& [cell, key] : later) Born(key, cell.x, cell.y);
}

EnemyBase* EnemyFixture::Born(const std::string& key, int x, int y) {
    // A key with a slash is taken as a full path, others get the enemies' folder.
    std::string path = key.find('/') == std::string::npos ? "Prefabs/Battle/Enemies/" + key : key;
    auto tpl = Tpl(path);
    if (!tpl) return nullptr;
    auto* e = dynamic_cast<EnemyBase*>(board->bornEnemy(*tpl.tpl, x, y));
    EXPECT_TRUE(e) << path;
    return e;
}

bool EnemyFixture::Turn() {
    board->ObjRunning(ObjectTypeEnum::Enemy);
    double end = eng::Time::time() + 30;
    while (!board->runningObjList.empty() && eng::Time::time() < end) Run(0.02);
    // Let the last step's tweens settle.
    Run(0.1);
    return board->runningObjList.empty();
}
