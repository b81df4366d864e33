/*
 * Runs a stage with one power goal that gems of every colour feed together. AddPower sums into
 * Powers[0], CheckStageFinish compares that with powersMax[0], and the bar from LoadProgress only
 * displays the gains. The gem reward is worked out in a static method from colour counts, so other
 * stages can use it without deriving from this one.
 */
#include "game/stages/SinglePowerStage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "game/battle/ObjectHelper.h"
#include "game/battle/ProgressBarBase.h"

LIUYAN_COMPONENT(SinglePowerStage)

void SinglePowerStage::Fields(eng::FieldIO& io) {
    StageBase::Fields(io);
    io("enemies", enemies)("EnemySameTime", EnemySameTime)("singlePowerPrefab", singlePowerPrefab);
}

// The goal comes from the template, and CheckStageFinish can never report a win without one, so
// its absence is reported before the base checks.
std::string SinglePowerStage::CheckTemplate() const {
    if (powersMax.empty()) return "has no power goal";
    return StageBase::CheckTemplate();
}

void SinglePowerStage::Init() { Powers = {0}; }

bool SinglePowerStage::CheckStageFinish(bool& isWin) { return CheckStageFinish(PlayerHP(), isWin); }

bool SinglePowerStage::CheckStageFinish(int playerHp, bool& isWin) const {
    if (playerHp <= 0) {
        isWin = false;
        return true;
    }
    isWin = !Powers.empty() && !powersMax.empty() && Powers[0] >= powersMax[0];
    return isWin;
}

void SinglePowerStage::LoadProgress(eng::GameObject* canvas, eng::Vec3 powerBarPos) {
    progressBar = MakeProgressBar(singlePowerPrefab, canvas, powerBarPos);
}

void SinglePowerStage::AddPower(const eng::TemplateRef<PowerBallBase>& powerPrefab, int power, CollectPowerColor color,
                                eng::Vec3 objPos) {
    // Gains that arrive before Init still find a slot to add to.
    if (Powers.empty()) Powers = {0};
    Powers[0] += power;
    if (progressBar) progressBar->AddPower(powerPrefab, power, color, objPos);
}

std::vector<RewardItemModel> SinglePowerStage::GetGemReward(bool win) { return GetGemReward(win, Colors()); }

std::vector<RewardItemModel> SinglePowerStage::GetGemReward(bool win, const StageColorCounts& colors) const {
    return GemRewardOf(win, colors, normalRewardNum);
}

std::vector<RewardItemModel> SinglePowerStage::GemRewardOf(bool win, const StageColorCounts& colors,
                                                           std::int32_t normalRewardNum) {
    std::vector<RewardItemModel> out;
    if (!win) {
        // A loss pays one gem for each of the first two colours, in the order given.
        for (size_t i = 0; i < colors.size() && i < 2; ++i) {
            RewardItemModel r;
            r.Item = ObjectHelper::LoadGemMaterial(colors[i].first);
            r.Num = 1;
            out.push_back(r);
        }
        return out;
    }
    int sum = 0;
    for (const auto& [color, count] : colors) {
        RewardItemModel r;
        r.Item = ObjectHelper::LoadGemMaterial(color);
        // A colour without an item counts as zero, so it takes no share of the reward; its entry
        // stays in the list.
        r.Num = r.Item ? count : 0;
        sum += r.Num;
        out.push_back(r);
    }
    float ratio = static_cast<float>(normalRewardNum) / static_cast<float>(sum);
    for (auto& r : out) {
        if (!r.Item) continue;
        // Shares are cut down to whole gems but never below one. With normalRewardNum 5 and counts
        // 30 and 1, the ratio is about 0.161, giving 4.84, cut to 4, and 0.16, raised from 0 to 1.
        // The sum can therefore differ from normalRewardNum.
        r.Num = static_cast<std::int32_t>(ratio * static_cast<float>(r.Num));
        if (r.Num <= 0) r.Num = 1;
    }
    return out;
}

std::vector<eng::TemplateRef<ObjectBase>> SinglePowerStage::CheckEnemy(int blankslot, int enemylive) {
    return EnemyWaves::CheckEnemy(enemies, EnemySameTime, blankslot, enemylive, EnemyBorn, EnemyKill, Round, false);
}
