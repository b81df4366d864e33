/*
 * Chooses the monsters for a stage's free cells from its list of waves. CheckEnemy takes the waves
 * in order, lets checkStatus move each from Wait to Active to Finish, and draws from the first
 * active one. The status is stored in the caller's waves, so it carries over from call to call.
 */
#include "game/stages/EnemyStageContent.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/inhabitants/enemies/EnemyBase.h"

void EnemyContent::Fields(eng::FieldIO& io) { io("enemy", enemy)("rate", rate); }

// The number itself is not enough: AfterRound with 2 starts in round 3, and AfterAllKill with 0
// needs one kill.
bool EnemyWaves::CheckStartContent(const EnemyStageContent& content, int, int enemykill, int round) {
    switch (content.bornCondition) {
        case EnemyContentType::AfterRound:
            return round > content.bornConditionNum;
        case EnemyContentType::AfterAllKill:
            return enemykill > content.bornConditionNum;
    }
    return false;
}

bool EnemyWaves::CheckFinishContent(const EnemyStageContent& content, int enemyBorn, int enemykill, int round) {
    switch (content.overCondition) {
        case EnemyContentOverType::AfterRound:
            return round > content.overConditionNum;
        case EnemyContentOverType::AfterBorn:
            return enemyBorn > content.overConditionNum;
        case EnemyContentOverType::AfterAllKill:
            return enemykill > content.overConditionNum;
    }
    return false;
}

void EnemyWaves::checkStatus(EnemyStageContent& content, int enemyBorn, int enemykill, int round) {
    if (content.Status == EnemyContentStatus::Finish) return;
    if (content.Status == EnemyContentStatus::Wait) {
        if (!CheckStartContent(content, enemyBorn, enemykill, round)) return;
        content.Status = EnemyContentStatus::Active;
    }
    // Also reached by a wave that started just above, so one whose end condition already holds
    // finishes without giving a monster.
    if (CheckFinishContent(content, enemyBorn, enemykill, round)) content.Status = EnemyContentStatus::Finish;
}

std::vector<eng::TemplateRef<ObjectBase>> EnemyWaves::CheckEnemy(std::vector<EnemyStageContent>& waves, int sameTime,
                                                                 int blankslot, int enemylive, int enemyBorn,
                                                                 int enemykill, int round, bool logDraws) {
    // With sameTime 3 and one monster alive there is room for 2, even if 5 cells are free. Without
    // room the waves are not looked at and keep their status.
    int room = sameTime - enemylive;
    if (room <= 0) return {};
    int count = std::min(blankslot, room);
    if (count <= 0) return {};
    EnemyStageContent* wave = nullptr;
    // A wave still waiting is passed over, so a later one can be active before it.
    for (auto& w : waves) {
        checkStatus(w, enemyBorn, enemykill, round);
        if (w.Status == EnemyContentStatus::Active) {
            wave = &w;
            break;
        }
    }
    if (!wave) return {};
    std::vector<eng::TemplateRef<ObjectBase>> out(static_cast<size_t>(count));
    for (auto& entry : out) {
        int r = eng::Random::Range(0, 100);
        if (logDraws) eng::Log::Info("random:" + std::to_string(r));
        // The first matching range wins. With ranges 0 to 29 and 30 to 49, a draw of 40 gives the
        // second kind and 75 leaves the entry empty.
        for (auto& kind : wave->EnemyGroup)
            if (kind.rate.x <= r && r <= kind.rate.y) {
                entry = kind.enemy;
                break;
            }
    }
    return out;
}
