/*
 * Runs a stage that is won by filling a separate power goal for each of four colours. AddPower
 * raises one colour's total and forwards the gain to the bar made in LoadProgress, or calls
 * NotifyPowerFull once that colour has its goal. CheckStageFinish and GetGemReward read the same
 * totals, while CheckEnemy leaves the choice of monsters to the shared wave rules.
 */
#include "game/stages/MultPowerStage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Random.h"
#include "game/battle/ObjectHelper.h"
#include "game/battle/ProgressBarBase.h"
#include "game/common/SystemHelper.h"

LIUYAN_COMPONENT(MultPowerStage)

void MultPowerStage::Fields(eng::FieldIO& io) {
    StageBase::Fields(io);
    io("enemies", enemies)("EnemySameTime", EnemySameTime)("mulePowerPrefab", mulePowerPrefab)("BlueMax", BlueMax)(
        "RedMax", RedMax)("YellowMax", YellowMax)("GreenMax", GreenMax);
}

void MultPowerStage::Init() {
    powersMax = {BlueMax, RedMax, YellowMax, GreenMax};
    Powers = {0, 0, 0, 0};
}

bool MultPowerStage::CheckStageFinish(bool& isWin) { return CheckStageFinish(PlayerHP(), isWin); }

// Hit points come first, so a player who dies with all goals reached still loses. isWin is written
// on each path, also when the stage goes on.
bool MultPowerStage::CheckStageFinish(int playerHp, bool& isWin) const {
    if (playerHp <= 0) {
        isWin = false;
        return true;
    }
    // Without this test a stage whose goals are all zero would be won before anything was
    // collected.
    bool any = blueNum != 0 || redNum != 0 || yellowNum != 0 || greenNum != 0;
    isWin = any && blueNum >= BlueMax && redNum >= RedMax && yellowNum >= YellowMax && greenNum >= GreenMax;
    return isWin;
}

void MultPowerStage::LoadProgress(eng::GameObject* canvas, eng::Vec3 powerBarPos) {
    progressBar = MakeProgressBar(mulePowerPrefab, canvas, powerBarPos);
}

void MultPowerStage::AddPower(const eng::TemplateRef<PowerBallBase>& powerPrefab, int power, CollectPowerColor color,
                              eng::Vec3 objPos) {
    std::int32_t* total = nullptr;
    std::int32_t goal = 0;
    switch (color) {
        case CollectPowerColor::Blue:
            total = &blueNum, goal = BlueMax;
            break;
        case CollectPowerColor::Red:
            total = &redNum, goal = RedMax;
            break;
        case CollectPowerColor::Yellow:
            total = &yellowNum, goal = YellowMax;
            break;
        case CollectPowerColor::Green:
            total = &greenNum, goal = GreenMax;
            break;
        default:
            return;
    }
    // The goal is tested before adding, so a total may overshoot: with goal 10 and total 9, a gain
    // of 3 gives 12, and the next gain goes to NotifyPowerFull.
    if (*total < goal) {
        *total += power;
        if (progressBar) progressBar->AddPower(powerPrefab, power, color, objPos);
    } else {
        NotifyPowerFull(objPos, color);
    }
}

std::vector<RewardItemModel> MultPowerStage::GetGemReward(bool win) {
    const std::pair<CollectPowerColor, std::int32_t> totals[] = {{CollectPowerColor::Blue, blueNum},
                                                                 {CollectPowerColor::Red, redNum},
                                                                 {CollectPowerColor::Yellow, yellowNum},
                                                                 {CollectPowerColor::Green, greenNum}};
    std::vector<RewardItemModel> out;
    for (const auto& [color, total] : totals) {
        if (total <= 0) continue;
        RewardItemModel r;
        r.Item = ObjectHelper::LoadGemMaterial(color);
        r.Num = win ? eng::Random::Range(2, 4) : 1;
        out.push_back(r);
    }
    // A win pays every colour collected; a loss keeps at most two of them, picked at random, with
    // one gem each.
    if (win) return out;
    auto shuffled = SystemHelper::RandomOrder(out);
    if (shuffled.size() > 2) shuffled.resize(2);
    return shuffled;
}

std::vector<eng::TemplateRef<ObjectBase>> MultPowerStage::CheckEnemy(int blankslot, int enemylive) {
    return EnemyWaves::CheckEnemy(enemies, EnemySameTime, blankslot, enemylive, EnemyBorn, EnemyKill, Round, true);
}
