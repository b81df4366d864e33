/*
 * Turns the single power stage into a boss fight with three flags that are set in turn. AddPower
 * sets bossStage once the goal is reached, CheckEnemy then hands out the boss once and sets
 * bossBorn, and AddEnemykill sets bossKill, which CheckStageFinish reads as the win.
 */
#include "game/stages/scripts/Stage_1_10_Script.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/ObjectBase.h"
#include "game/inhabitants/enemies/EnemyBase.h"

LIUYAN_COMPONENT(Stage_1_10_Script)

void Stage_1_10_Script::Fields(eng::FieldIO& io) {
    SinglePowerStage::Fields(io);
    io("elite", elite);
}

std::string Stage_1_10_Script::CheckTemplate() const {
    if (!elite.Get<ObjectBase>()) return "has no boss (elite) to call";
    return SinglePowerStage::CheckTemplate();
}

void Stage_1_10_Script::AddPower(const eng::TemplateRef<PowerBallBase>& powerPrefab, int power, CollectPowerColor color,
                                 eng::Vec3 objPos) {
    if (Powers.empty()) Powers = {0};
    // The gain that reaches the goal is still counted and calls nobody: with goal 20 and total 18,
    // a gain of 5 makes 23, and only the next call sets bossStage.
    if (!powersMax.empty() && Powers[0] < powersMax[0]) {
        SinglePowerStage::AddPower(powerPrefab, power, color, objPos);
        return;
    }
    // The first object collected after the goal calls the boss.
    bossStage = true;
}

std::vector<eng::TemplateRef<ObjectBase>> Stage_1_10_Script::CheckEnemy(int blankslot, int enemylive) {
    if (bossStage && !bossBorn) {
        // With no free cell the boss stays due and the next call tries again; ordinary waves are
        // held back until then.
        if (blankslot <= 0) return {};
        bossBorn = true;
        const ObjectBase* boss = elite.Get<ObjectBase>();
        // AddEnemykill recognises the boss by this template key, so it must be stored before the
        // boss can die.
        bossName = boss ? boss->TemplateKey() : "";
        // The boss ignores the cap on monsters alive at once.
        return {elite};
    }
    return SinglePowerStage::CheckEnemy(blankslot, enemylive);
}

void Stage_1_10_Script::AddEnemykill(ObjectBase* enemyObj) {
    // Kills are not counted here, so waves waiting for kills never start.
    if (enemyObj && !bossName.empty() && enemyObj->TemplateKey() == bossName) bossKill = true;
}

bool Stage_1_10_Script::CheckStageFinish(bool& isWin) { return CheckStageFinish(PlayerHP(), isWin); }

bool Stage_1_10_Script::CheckStageFinish(int playerHp, bool& isWin) const {
    if (playerHp <= 0) {
        isWin = false;
        return true;
    }
    isWin = bossKill;
    return bossKill;
}
