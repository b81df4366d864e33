#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "game/stages/SinglePowerStage.h"

class EnemyBase;

// Reaching the power goal calls the boss; only the boss's death wins.
class Stage_1_10_Script : public SinglePowerStage {
public:
    bool bossStage = false;
    bool bossBorn = false;
    bool bossKill = false;
    std::string bossName;
    // The boss.
    eng::TemplateRef<EnemyBase> elite;

    void AddPower(const eng::TemplateRef<PowerBallBase>& powerPrefab, int power, CollectPowerColor color,
                  eng::Vec3 objPos) override;
    std::vector<eng::TemplateRef<ObjectBase>> CheckEnemy(int blankslot, int enemylive) override;
    void AddEnemykill(ObjectBase* enemyObj) override;
    bool CheckStageFinish(bool& isWin) override;
    // The same test for given hit points.
    bool CheckStageFinish(int playerHp, bool& isWin) const;

    void Fields(eng::FieldIO& io) override;

protected:
    std::string CheckTemplate() const override;
};
