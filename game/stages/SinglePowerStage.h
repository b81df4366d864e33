#pragma once
#include "engine/core/Object.h"
#include "game/battle/StageBase.h"
#include "game/stages/EnemyStageContent.h"

class ProgressBarBase;

// A stage won by one power total over all colours.
class SinglePowerStage : public StageBase {
public:
    std::vector<EnemyStageContent> enemies;
    std::int32_t EnemySameTime = 3;
    eng::TemplateRef<ProgressBarBase> singlePowerPrefab;
    eng::Ref<ProgressBarBase> progressBar;

    const std::vector<EnemyStageContent>& Enemyies() const { return enemies; }
    std::int32_t EnemySametime() const { return EnemySameTime; }

    void Init() override;
    bool CheckStageFinish(bool& isWin) override;
    // The same test for given hit points.
    bool CheckStageFinish(int playerHp, bool& isWin) const;
    void LoadProgress(eng::GameObject* canvas, eng::Vec3 powerBarPos) override;
    void AddPower(const eng::TemplateRef<PowerBallBase>& powerPrefab, int power, CollectPowerColor color,
                  eng::Vec3 objPos) override;
    std::vector<RewardItemModel> GetGemReward(bool win) override;
    // The same for given colour counts.
    std::vector<RewardItemModel> GetGemReward(bool win, const StageColorCounts& colors) const;
    // The gem reward of one battle's colour counts; shared by every stage
    // that rewards gems by a single power goal.
    static std::vector<RewardItemModel> GemRewardOf(bool win, const StageColorCounts& colors,
                                                    std::int32_t normalRewardNum);
    std::vector<eng::TemplateRef<ObjectBase>> CheckEnemy(int blankslot, int enemylive) override;

    void Fields(eng::FieldIO& io) override;

protected:
    std::string CheckTemplate() const override;
};
