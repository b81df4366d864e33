#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/battle/BattleEnums.h"
#include "game/battle/StageEnums.h"

class EnemyBase;
class ObjectBase;

// One monster kind of a wave: `rate` is the inclusive range (x to y) of a
// draw from 0 to 99 that gives this kind.
struct EnemyContent {
    eng::TemplateRef<EnemyBase> enemy;
    BattleIntPair rate;

    const eng::TemplateRef<EnemyBase>& Enemy() const { return enemy; }
    BattleIntPair Rate() const { return rate; }

    void Fields(eng::FieldIO& io);
};

// One wave of a stage: when it starts, what it gives, when it ends.
struct EnemyStageContent {
    EnemyContentType bornCondition = EnemyContentType::AfterRound;
    std::int32_t bornConditionNum = 0;
    std::vector<EnemyContent> EnemyGroup;
    EnemyContentOverType overCondition = EnemyContentOverType::AfterRound;
    std::int32_t overConditionNum = 0;
    EnemyContentStatus Status = EnemyContentStatus::Wait;
    std::int32_t SelfBornNum = 0;

    EnemyContentType BornCondition() const { return bornCondition; }
    std::int32_t BornConditionNum() const { return bornConditionNum; }
    const std::vector<EnemyContent>& enemyGroup() const { return EnemyGroup; }
    EnemyContentOverType OverCondition() const { return overCondition; }
    std::int32_t OverConditionNum() const { return overConditionNum; }

    void Fields(eng::FieldIO& io) {
        io("bornCondition", bornCondition)("bornConditionNum", bornConditionNum)("EnemyGroup", EnemyGroup)(
            "overCondition", overCondition)("overConditionNum", overConditionNum)("Status", Status)("SelfBornNum",
                                                                                                    SelfBornNum);
    }
};

// The wave rules shared by the power stages.
class EnemyWaves {
public:
    static bool CheckStartContent(const EnemyStageContent& content, int enemyBorn, int enemykill, int round);
    static bool CheckFinishContent(const EnemyStageContent& content, int enemyBorn, int enemykill, int round);
    static void checkStatus(EnemyStageContent& content, int enemyBorn, int enemykill, int round);
    // The monsters of the first active wave for up to `blankslot` free cells,
    // within `sameTime` monsters alive; empty entries get gems, an empty
    // answer means none. `logDraws` writes each draw as "random:<n>".
    static std::vector<eng::TemplateRef<ObjectBase>> CheckEnemy(std::vector<EnemyStageContent>& waves, int sameTime,
                                                                int blankslot, int enemylive, int enemyBorn,
                                                                int enemykill, int round, bool logDraws);
};
