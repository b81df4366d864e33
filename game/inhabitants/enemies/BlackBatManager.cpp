/*
 * Supplies an enemy that strikes straight down its own column and picks its steps to reach such a
 * position. The turn loop in EnemyBase calls CheckAttackRange first and PathSelect when that
 * fails. PathSelect chooses a neighbouring piece by the target's row, locks it and lets Move swap
 * places with it.
 */
#include "game/inhabitants/enemies/BlackBatManager.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ObjectHelper.h"
#include "game/common/Global.h"
#include "game/common/SystemHelper.h"

LIUYAN_COMPONENT(BlackBatManager)

void BlackBatManager::Fields(eng::FieldIO& io) {
    EnemyBase::Fields(io);
    io("animator", animator)("flappingClip", flappingClip);
}

void BlackBatManager::Init() {
    ActionPoint = 2;
    attackRange = 4;
}

bool BlackBatManager::CheckAttackRange(int xrange, int, int yrange, int ydir) {
    bool hit = xrange == 0 && ydir < 0 && yrange <= attackRange;
    if (hit) eng::Log::Info("attack");
    return hit;
}

eng::Routine BlackBatManager::PathSelect(int, int, int xdir, int) {
    const int x = BattlePos.x, y = BattlePos.y;
    // Up to three tries, with the target and neighbours looked up anew each time because both can
    // change during the wait. If none succeeds the bat stays put, and Action still takes the
    // action point.
    for (int j = 0; j < 3; ++j) {
        co_await eng::Wait(0.01f);
        ObjectBase* target = ResolveTarget();
        if (!BATTLE_MANAGER || !target) continue;
        const int ty = target->BattlePos.y;
        std::vector<ObjectBase*> free;
        for (ObjectBase* o : ObjectHelper::SearchNearbySwitch(BATTLE_MANAGER->ObjList(), static_cast<float>(x),
                                                              static_cast<float>(y), false, 1))
            free.push_back(o);
        // Shuffling first makes the first match below a random choice among the matches.
        free = SystemHelper::RandomOrder(free);
        auto first = [&free](auto pred) -> ObjectBase* {
            for (ObjectBase* o : free)
                if (pred(o)) return o;
            return nullptr;
        };
        ObjectBase* pick = nullptr;
        std::string what;
        // Descends while the target is out of reach: with attackRange 4 and the target in row 2, a
        // bat in row 7 moves down, but one in row 6 sidesteps towards the target's column.
        if (ty < y && ty + attackRange < y) {
            what = "down move";
            pick = first([y](ObjectBase* o) { return o->BattlePos.y < y; });
        } else if (ty < y && xdir < 0) {
            what = "up close <0";
            pick = first([x, y](ObjectBase* o) { return o->BattlePos.x < x && o->BattlePos.y <= y; });
        } else if (ty < y && xdir > 0) {
            what = "up close >0";
            pick = first([x, y](ObjectBase* o) { return o->BattlePos.x > x && o->BattlePos.y <= y; });
        } else if (ty >= y && y == Global::BattleYNum - 1 && ty == Global::BattleYNum - 1) {
            what = "top random";
            if (!free.empty()) pick = free[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(free.size())))];
        } else if (ty >= y) {
            what = "up move";
            pick = first([y](ObjectBase* o) { return o->BattlePos.y > y; });
        }
        // Nothing matches a lower target within reach when xdir is 0, since CheckAttackRange
        // accepts that position as a strike.
        if (what.empty()) continue;
        // TryLock also refuses null, so a try without a matching piece ends here like one that
        // lost the lock.
        if (TryLock(pick)) {
            eng::Log::Info(what);
            co_await Move(pick);
            co_return;
        }
        eng::Log::Info(what + " fail");
    }
}

void BlackBatManager::StartAttack(float& ReadyTime, float& FinishTime) {
    BatStrike(flappingClip, ReadyTime, FinishTime);
}

void BlackBatManager::PlayAnimation(LiveAnimStatus status) { PlayFigure(animator.Get(), status); }

void BlackBatManager::ShowInfo() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->ShowAttackMap(this, AttackMapType::DownLine, attackRange);
}
