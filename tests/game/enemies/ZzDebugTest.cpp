/*
 * Runs one turn with a CaveBat three cells from the P mark in a single row, then prints the result
 * and the log.
 */
#include "engine/platform/Log.h"
#include "tests/game/enemies/EnemyKit.h"
TEST_F(EnemyFixture, ZzDebug) {
    auto rows = Grid(6, 1);
    Put(rows, 0, 0, 'P');
    Put(rows, 3, 0, 'c');
    BuildWith(rows, {{'c', "CaveBat"}});
    EnemyBase* bat = Monster(3, 0);
    bat->ActiveRound = 1;
    double t0 = eng::Time::time();
    bool ok = Turn();
    printf("ok=%d dt=%.2f pos=%d ap=%d\n", ok, eng::Time::time() - t0, bat->BattlePos.x, bat->CurrentAP);
    for (auto& l : eng::Log::Lines()) printf("%s\n", l.c_str());
}
