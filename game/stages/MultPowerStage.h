/*
 * Keeps the settings and running totals of a four-colour power stage and answers the battle's
 * calls on them.
 */
#pragma once
#include "engine/core/Object.h"
#include "game/battle/StageBase.h"
#include "game/stages/EnemyStageContent.h"

class ProgressBarBase;

// A stage won by reaching a power goal in each of the four gem colours.
class MultPowerStage : public StageBase {
public:
    // CheckEnemy changes the Status of these waves as the stage goes on.
    std::vector<EnemyStageContent> enemies;
    // The limit on monsters alive at once.
    std::int32_t EnemySameTime = 3;
    eng::TemplateRef<ProgressBarBase> mulePowerPrefab;
    // Set by LoadProgress; without it AddPower still counts.
    eng::Ref<ProgressBarBase> progressBar;
    std::int32_t BlueMax = 0;
    std::int32_t RedMax = 0;
    std::int32_t YellowMax = 0;
    std::int32_t GreenMax = 0;
    // Raised by AddPower, and may end above the goal. Fields leaves these out, as they are not
    // settings.
    std::int32_t blueNum = 0;
    std::int32_t redNum = 0;
    std::int32_t yellowNum = 0;
    std::int32_t greenNum = 0;

    const std::vector<EnemyStageContent>& Enemyies() const { return enemies; }
    std::int32_t EnemySametime() const { return EnemySameTime; }

    void Init() override;
    bool CheckStageFinish(bool& isWin) override;
    // Takes the hit points from the caller, and changes nothing in the stage.
    bool CheckStageFinish(int playerHp, bool& isWin) const;
    void LoadProgress(eng::GameObject* canvas, eng::Vec3 powerBarPos) override;
    void AddPower(const eng::TemplateRef<PowerBallBase>& powerPrefab, int power, CollectPowerColor color,
                  eng::Vec3 objPos) override;
    std::vector<RewardItemModel> GetGemReward(bool win) override;
    std::vector<eng::TemplateRef<ObjectBase>> CheckEnemy(int blankslot, int enemylive) override;

    void Fields(eng::FieldIO& io) override;
};
