#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/battle/StageBase.h"

class BigSquareSlimManager;
class CountBarBase;
class BossHpBarBase;

// A boss stage: a bar counts the rounds down, then the boss comes and its
// hit point bar replaces the count. Every collected gem feeds the colour bombs.
class Stage_1_20Script : public StageBase {
public:
    eng::TemplateRef<BigSquareSlimManager> bossPrefab;
    eng::TemplateRef<CountBarBase> cdBarPrefab;
    std::int32_t CDMax = 3;
    eng::TemplateRef<BossHpBarBase> bossHpBarPrefab;
    std::shared_ptr<const eng::Sprite> bossIcon;
    eng::Ref<CountBarBase> CDBar;
    eng::Ref<BossHpBarBase> bossHpBar;
    bool isStageWin = false;
    // 0 counting down, 1 boss due, 2 boss on the board.
    std::int32_t step = 0;
    std::int32_t cd = 0;
    std::string bossName;
    eng::Ref<eng::GameObject> progresscanvas;
    eng::Vec2 powerbarpos;
    std::int32_t bossHpMax = 0;

    void Init() override;
    bool CheckStageFinish(bool& isWin) override;
    // The same test for given hit points.
    bool CheckStageFinish(int playerHp, bool& isWin) const;
    void LoadProgress(eng::GameObject* canvas, eng::Vec3 powerBarPos) override;
    void AddRound() override;
    std::vector<eng::TemplateRef<ObjectBase>> CheckEnemy(int slot, int enemylive) override;
    void AddEnemyBorn(ObjectBase* enemyObj) override;
    void AddEnemykill(ObjectBase* enemyObj) override;
    void AddPower(const eng::TemplateRef<PowerBallBase>& powerPrefab, int power, CollectPowerColor color,
                  eng::Vec3 objPos) override;
    std::vector<RewardItemModel> GetGemReward(bool win) override;

    // The boss's displayed hit points changed.
    void HpChange(ObjectBase* sender, int hp);

    void Fields(eng::FieldIO& io) override;

protected:
    std::string CheckTemplate() const override;

private:
    // The boss the bar follows; a later one takes the bar over.
    eng::Ref<ObjectBase> boss_;
};
