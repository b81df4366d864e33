#include "engine/platform/Log.h"
#include "tests/game/enemies/EnemyKit.h"
TEST_F(EnemyFixture, ZzDebug) {
    auto rows = Grid(6, 1);
    Put(rows, 0, 0, 'P');
    Put(rows, 3, 0, 'c');
    BuildWith(rows, {{'c', "CaveBat"}});
    EnemyBase* bat = Monster(3, 0);
    bat->ActiveRound = 1;
    board->ObjRunning(ObjectTypeEnum::Enemy);
    for (int i = 0; i < 10; ++i) {
        Run(0.1);
        printf("t=%.2f pos=%d ap=%d running=%zu lock=%s\n", eng::Time::time(), bat->BattlePos.x, bat->CurrentAP,
               board->runningObjList.size(), At(2, 0) ? At(2, 0)->LockFrom.c_str() : "-");
    }
    for (auto& l : eng::Log::Lines()) printf("%s\n", l.c_str());
}
