/*
 * Turns an area-stage key into a playable stage. CreateStage loads and checks the template, copies
 * it under the parent and calls OnInit, which validates the name and gem list, writes the board's
 * measures into the shared Global values and then runs the kind's own Init. If the template or
 * OnInit is refused, the caller gets null and no copy stays behind. Afterwards the stage answers
 * for enemies, counters and rewards; the answers that read the battle manager fall back to empty
 * or zero without one.
 */
#include "game/battle/StageBase.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattlePlayerBase.h"
#include "game/battle/BattleUIBase.h"
#include "game/battle/GemBase.h"
#include "game/battle/PowerBallBase.h"
#include "game/battle/ProgressBarBase.h"
#include "game/common/Global.h"
#include "game/state/GameManager.h"

namespace {
// The whole text must be one number in range: "12" gives 12, while "", "12a" and "+12" fail. After
// a failure out may already hold the leading digits, so use it only on true.
bool ParseDecimal(const std::string& s, std::int32_t& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}
}  // namespace

bool StageHelper::ParseStageKey(const std::string& key, std::int32_t& area, std::int32_t& stage) {
    auto dash = key.find('-');
    // Exactly one dash is allowed: "3-12" gives area 3 and stage 12, while "312" and "3-1-2" fail.
    if (dash == std::string::npos || key.find('-', dash + 1) != std::string::npos) return false;
    return ParseDecimal(key.substr(0, dash), area) && ParseDecimal(key.substr(dash + 1), stage);
}

std::shared_ptr<const eng::Template> StageHelper::GetStagePrefab(const std::string& stageid) {
    auto dash = stageid.find('-');
    if (dash == std::string::npos || stageid.find('-', dash + 1) != std::string::npos) {
        eng::Log::Info("stage: key '" + stageid + "' is not area-stage");
        return nullptr;
    }
    // Keys come from saves and scripts; keep them inside the stage folder.
    if (!eng::Resources::IsSafeKey(stageid)) {
        eng::Log::Info("stage: key '" + stageid + "' is not area-stage");
        return nullptr;
    }
    // Key "3-12" leads to "area3/3-12" under the stage folder; the area is the text before the
    // dash, not checked as a number here.
    std::string path = Global::StagePath + "area" + stageid.substr(0, dash) + "/" + stageid;
    auto tpl = eng::Resources::LoadTemplate(path);
    if (!tpl) {
        eng::Log::Error("stage: cannot load stage template " + path + ": " + eng::Resources::LastError());
        return nullptr;
    }
    if (!tpl->Get<StageBase>()) {
        eng::Log::Error("stage: template " + path + " has no stage component");
        return nullptr;
    }
    return tpl;
}

StageBase* StageHelper::CreateStage(const std::string& key, BattleManager* battleManager, const std::string& stageTag,
                                    eng::GameObject* parent) {
    auto tpl = GetStagePrefab(key);
    if (!tpl) return nullptr;
    eng::GameObject* copy = eng::GameObject::Instantiate(*tpl, parent);
    auto* stage = copy ? copy->GetComponent<StageBase>() : nullptr;
    // OnInit reads area and number from the template's own name, not from the key. A refused copy
    // is destroyed at once, so no half-started stage remains under the parent.
    if (!stage || !stage->OnInit(battleManager, tpl->Prototype().name, stageTag)) {
        if (copy) eng::GameObject::DestroyImmediate(copy);
        return nullptr;
    }
    return stage;
}

void StageBase::ObjectBornSet::Fields(eng::FieldIO& io) {
    io.Required("BattlePos", BattlePos).Required("ObjectPrefab", ObjectPrefab)("Tags", Tags);
}

void StageBase::Fields(eng::FieldIO& io) {
    io("baseGem", baseGem)("BattleBack", BattleBack)("powerType", powerType)("powersMax", powersMax)("normalRewardNum",
                                                                                                     normalRewardNum);
    io("MapSize", MapSize)("PlayerStartPos", PlayerStartPos)("InitObjs", InitObjs);
    io("firstWinRewards", firstWinRewards)("stageWinRewards", stageWinRewards);
}

std::string StageBase::CheckTemplate() const {
    if (baseGem.empty()) return "has an empty gem list";
    return "";
}

bool StageBase::OnInit(BattleManager* battleManager, const std::string& name, const std::string& stageTag) {
    std::int32_t area = 0, stage = 0;
    if (!StageHelper::ParseStageKey(name, area, stage)) {
        eng::Log::Info("stage: template name '" + name + "' is not area-stage");
        return false;
    }
    // Both checks come before any change, so a stage refused by them leaves the Global board
    // values as they were.
    if (auto problem = CheckTemplate(); !problem.empty()) {
        eng::Log::Error("stage: " + name + " " + problem);
        return false;
    }
    StageTag = stageTag;
    BATTLE_MANAGER = battleManager;
    LoadSize();
    // Init runs after LoadSize so it can rely on the board's measures; StageName, StageAreaNum and
    // StageNum are set only afterwards, so Init cannot read this stage's values from them.
    Init();
    StageName = name;
    StageAreaNum = area;
    StageNum = stage;
    return true;
}

void StageBase::LoadSize() {
    switch (MapSize) {
        case 9:
            Global::BattleXNum = Global::BattleYNum = 9;
            Global::BattleBlockSplit = 1.15f;
            Global::BattleObjScale = {0.87f, 0.87f};
            // The start is minus half the span between first and last cell, which centres the
            // board on zero: 8 steps of 1.15 make 9.2, hence -4.6. A changed size, spacing or
            // start needs the others changed too.
            Global::StartX = Global::StartY = -4.6f;
            Global::PlayerBornX = 4;
            break;
        case 8:
            Global::BattleXNum = Global::BattleYNum = 8;
            Global::BattleBlockSplit = 1.3f;
            Global::BattleObjScale = {0.92f, 0.92f};
            Global::StartX = Global::StartY = -4.55f;
            Global::PlayerBornX = 3;
            break;
        case 7:
            Global::PlayerBornX = 3;
            [[fallthrough]];
        default:
            // Any other size plays on 7 x 7 and keeps the previous start column.
            Global::BattleXNum = Global::BattleYNum = 7;
            Global::BattleBlockSplit = 1.5f;
            Global::BattleObjScale = {1.f, 1.f};
            Global::StartX = Global::StartY = -4.5f;
            break;
    }
    // 99 on an axis means no start is given there, and each axis stands alone: (2, 99) sets column
    // 2 and leaves the row as it was.
    if (PlayerStartPos.x != 99) Global::PlayerBornX = PlayerStartPos.x;
    if (PlayerStartPos.y != 99) Global::PlayerBornY = PlayerStartPos.y;
}

const std::vector<eng::TemplateRef<GemBase>>& StageBase::GetGemBase() const { return baseGem; }
const eng::TemplateRef<BattleUIBase>& StageBase::GetBattleBack() const { return BattleBack; }
std::vector<eng::TemplateRef<ObjectBase>> StageBase::CheckEnemy(int, int) { return {}; }
void StageBase::AddRound() { Round += 1; }
void StageBase::AddEnemyBorn(ObjectBase*) { EnemyBorn += 1; }
void StageBase::AddEnemykill(ObjectBase*) { EnemyKill += 1; }
bool StageBase::ShowStageAct() { return false; }
bool StageBase::StageActFinished() { return true; }
const std::vector<StageBase::ObjectBornSet>& StageBase::InitSetBorn() const { return InitObjs; }

std::vector<RewardItemModel> StageBase::GetNormalReward() {
    if (!BATTLE_MANAGER) return {};
    const auto& items = BATTLE_MANAGER->Items();
    return std::vector<RewardItemModel>(items.begin(), items.end());
}

bool StageBase::CheckFirstWin() const {
    const auto& areas = GameManager::Instance().StagesRecord.areaList;
    // A missing area list, area or stage record counts as not yet won; only a record with status
    // Finished ends the first win.
    if (!areas) return true;
    for (const auto& a : *areas) {
        if (a.Area != StageAreaNum) continue;
        if (!a.stageList) return true;
        for (const auto& s : *a.stageList)
            if (s.Stage == StageNum) return s.Status != StageStatus::Finished;
        return true;
    }
    return true;
}

std::vector<RewardItemModel> StageBase::GetAdvanceReward() {
    // The first win pays the full list, without looking at Rate.
    if (CheckFirstWin()) return firstWinRewards;
    // One entry per configured reward: a lost draw leaves a default entry in its place, so
    // positions match stageWinRewards and the size does not tell how many were won.
    std::vector<RewardItemModel> out(stageWinRewards.size());
    for (size_t i = 0; i < stageWinRewards.size(); ++i) {
        int draw = eng::Random::Range(0, 101);
        if (draw <= stageWinRewards[i].Rate) {
            out[i].Item = stageWinRewards[i].Item;
            out[i].Num = stageWinRewards[i].Num;
        }
    }
    return out;
}

void StageBase::NotifyPowerFull(eng::Vec3 powerSource, CollectPowerColor color) {
    if (OnPowerFull.Count() > 0) OnPowerFull.Invoke(this, powerSource, color);
}

int StageBase::PlayerHP() const {
    auto* player = BATTLE_MANAGER ? BATTLE_MANAGER->Player() : nullptr;
    // Without a piece there is nobody left to fight.
    return player ? player->HP() : 0;
}

StageColorCounts StageBase::Colors() const {
    if (!BATTLE_MANAGER) return {};
    return BATTLE_MANAGER->Colors();
}

ProgressBarBase* StageBase::MakeProgressBar(const eng::TemplateRef<ProgressBarBase>& prefab, eng::GameObject* canvas,
                                            eng::Vec3 pos) {
    if (!prefab) return nullptr;
    eng::GameObject* bar = eng::GameObject::Instantiate(*prefab.tpl, canvas);
    bar->transform().SetLocalPosition({pos.x, pos.y, 0});
    bar->transform().SetLocalScale({1, 1, 1});
    auto* progress = bar->GetComponent<ProgressBarBase>();
    // The bar gets its totals here, before the caller can add power to it.
    if (progress) progress->Init(powersMax);
    return progress;
}
