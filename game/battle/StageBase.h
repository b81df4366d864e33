#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/battle/BattleEnums.h"
#include "game/battle/StageEnums.h"
#include "game/items/RewardItemModel.h"

class BattleManager;
class BattleUIBase;
class GemBase;
class ObjectBase;
class PowerBallBase;
class ProgressBarBase;

// Objects collected per power colour, in the order each colour was first seen.
using StageColorCounts = std::vector<std::pair<CollectPowerColor, std::int32_t>>;

// The root of every stage definition. A stage is a template under
// "Data/Stage/area<N>/<key>" named by its key; each battle works on its own
// live copy, which counts rounds, births, kills and power.
class StageBase : public eng::Component {
public:
    // An object placed on a fixed cell at the start of the battle.
    struct ObjectBornSet {
        BattleIntPair BattlePos;
        eng::TemplateRef<ObjectBase> ObjectPrefab;
        std::vector<std::int32_t> Tags;
        void Fields(eng::FieldIO& io);
    };
    // Sender, the world position the power came from, its colour.
    using PowerStatusDelegate = eng::Event<StageBase*, eng::Vec3, CollectPowerColor>;

    // Authored in the template.
    std::vector<eng::TemplateRef<GemBase>> baseGem;
    eng::TemplateRef<BattleUIBase> BattleBack;
    ColletPowerType powerType = ColletPowerType::None;
    std::vector<std::int32_t> powersMax;
    std::int32_t normalRewardNum = 0;
    std::int32_t MapSize = 7;
    // 99 in a coordinate keeps the board's default for it.
    BattleIntPair PlayerStartPos{99, 99};
    std::vector<ObjectBornSet> InitObjs;
    std::vector<RewardItemModel> firstWinRewards;
    std::vector<RewardItemModel> stageWinRewards;

    // Live state of one battle.
    std::vector<std::int32_t> Powers;
    std::int32_t EnemyBorn = 0;
    std::int32_t EnemyKill = 0;
    std::int32_t Round = 0;
    BattleManager* BATTLE_MANAGER = nullptr;
    std::string StageName;
    std::int32_t StageAreaNum = 0;
    std::int32_t StageNum = 0;
    std::string StageTag;
    PowerStatusDelegate OnPowerFull;

    const std::vector<std::int32_t>& PowersMax() const { return powersMax; }
    void SetPowersMax(std::vector<std::int32_t> v) { powersMax = std::move(v); }
    std::int32_t NormalRewardNum() const { return normalRewardNum; }
    const std::vector<RewardItemModel>& FirstWinRewards() const { return firstWinRewards; }
    const std::vector<RewardItemModel>& StageWinRewards() const { return stageWinRewards; }

    // Sets the board size, the goal and the counters. Returns false, with a
    // log line, when `name` is not "area-stage" or the stage has no gems: the
    // battle must not start then.
    virtual bool OnInit(BattleManager* battleManager, const std::string& name, const std::string& stageTag);
    virtual const std::vector<eng::TemplateRef<GemBase>>& GetGemBase() const;
    virtual const eng::TemplateRef<BattleUIBase>& GetBattleBack() const;
    // Monster templates for the free cells (empty entries get gems); empty: none.
    virtual std::vector<eng::TemplateRef<ObjectBase>> CheckEnemy(int slot, int enemylive);
    virtual void Init() = 0;
    // True when the battle is over; isWin tells won or lost.
    virtual bool CheckStageFinish(bool& isWin) = 0;
    virtual void LoadProgress(eng::GameObject* canvas, eng::Vec3 powerBarPos) = 0;
    virtual void AddPower(const eng::TemplateRef<PowerBallBase>& powerPrefab, int power, CollectPowerColor color,
                          eng::Vec3 objPos) = 0;
    virtual void AddRound();
    virtual void AddEnemyBorn(ObjectBase* enemyObj);
    virtual void AddEnemykill(ObjectBase* enemyObj);
    virtual std::vector<RewardItemModel> GetGemReward(bool win) = 0;
    virtual std::vector<RewardItemModel> GetNormalReward();
    virtual std::vector<RewardItemModel> GetAdvanceReward();
    virtual bool ShowStageAct();
    virtual bool StageActFinished();
    virtual const std::vector<ObjectBornSet>& InitSetBorn() const;

    void LoadSize();
    void NotifyPowerFull(eng::Vec3 powerSource, CollectPowerColor color);
    // True while the stage's record is missing or not Finished.
    bool CheckFirstWin() const;

    // What the finish tests and rewards read from the battle: the player's
    // hit points and BattleManager.Colors.
    int PlayerHP() const;
    StageColorCounts Colors() const;

    void Fields(eng::FieldIO& io) override;

protected:
    StageBase() = default;
    // What keeps the template from starting a battle, or "" when it can.
    virtual std::string CheckTemplate() const;
    // A live copy of a bar template under the canvas at (x, y), scale 1, initialised with the goal.
    ProgressBarBase* MakeProgressBar(const eng::TemplateRef<ProgressBarBase>& prefab, eng::GameObject* canvas,
                                     eng::Vec3 pos);
};

class StageHelper {
public:
    // The stage template for a key "area-stage", or null (logged) when the key
    // does not split in two or no such template exists.
    static std::shared_ptr<const eng::Template> GetStagePrefab(const std::string& stageid);
    // The area and stage numbers of "1-10"; false when it is not two decimal
    // numbers joined by a hyphen.
    static bool ParseStageKey(const std::string& key, std::int32_t& area, std::int32_t& stage);
    // Loads the stage of `key`, makes its live copy under `parent` and runs
    // OnInit. Null, with a log line naming the reason, when the battle cannot start.
    static StageBase* CreateStage(const std::string& key, BattleManager* battleManager, const std::string& stageTag,
                                  eng::GameObject* parent = nullptr);
};
