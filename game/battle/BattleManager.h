#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/battle/AttackResult.h"
#include "game/battle/BattleActiveResult.h"
#include "game/battle/BattleEnums.h"
#include "game/battle/BattleStageManager.h"
#include "game/battle/StageBase.h"
#include "game/items/RewardItemModel.h"

class BattleGemManager;
class BoardView;
class GemBase;
class BattleConfigBase;
class BattleControllerManager;
class BattlePlayerBase;
class BattleResultBase;
class CameraShake;
class ObjectBase;

namespace eng {
class Button;
}

// The battle scene's controller: wires the four battle components, loads the
// stage, builds the board and drives the rounds as a step machine that moves
// only when the pending sub-steps have reported back.
class BattleManager : public eng::Component {
public:
    enum class Step : std::int32_t {
        StageReady = 0,
        PlayerReady = 1,
        PlayerLink = 2,
        LinkActive = 3,
        ObjReady = 4,
        ObjRunning = 5,
        ObjSet = 6,
        Result = 7,
        EventRunning = 8,
        Pause = 9,
    };

    struct StepModel {
        Step CurrentStep = Step::StageReady;
        Step NextStep = Step::StageReady;
        bool NeedBlockSet = false;
        StepModel() = default;
        StepModel(Step currentstep, Step nextstep, bool needblockset)
            : CurrentStep(currentstep), NextStep(nextstep), NeedBlockSet(needblockset) {}
    };

    eng::Ref<CameraShake> _cameraShake;
    eng::TemplateRef<BattlePlayerBase> playerPrefab;
    std::map<Step, StepModel> StepList;
    Step PrevStep = Step::PlayerReady;
    Step CurrentStep = Step::StageReady;
    std::vector<std::string> StepSubList;
    eng::Ref<ObjectBase> showInfoObj;
    eng::TemplateRef<BattleResultBase> winPrefab;
    eng::TemplateRef<BattleResultBase> losePrefab;
    eng::TemplateRef<BattleConfigBase> configPrefab;
    bool Pause = false;

    // Raised with the stage key when the stage cannot be loaded; the battle
    // never starts and the screen must offer a way back.
    eng::Event<std::string> OnStageLoadFailed;
    // Raised when the board reshuffles or crumbles before a player's turn
    // that had no useful chain.
    eng::Event<BoardDeadEnd> OnDeadEnd;
    bool StageLoadFailed() const { return stageLoadFailed_; }

    // What the battle shows. The battle screen listens for as long as it
    // lives; bots and tests may listen too. The battle knows no screen.
    // Raised once the board is filled, before the first step: the screen
    // sets itself up.
    eng::Event<BattleManager*> OnBattleStart;
    // The finish test ended the battle, won or lost; the result follows.
    eng::Event<bool> OnBattleEnd;
    // The chain grew from the piece (NewWithPlayer), from the piece through
    // a first member (NewWithObj), by one member (Increase) or was cut back
    // to a member (Decrease).
    eng::Event<LinkResult, ObjectBase*> OnLinkChanged;
    // The chain was given up (with the unlink sound, with the swords' turn).
    eng::Event<bool, bool> OnLinkCancelled;
    // The piece walked past the chain's member at this index.
    eng::Event<int> OnLinkLineHidden;
    eng::Event<> OnLinkTargetHidden;
    // An object's information is put on show, and taken off.
    eng::Event<ObjectBase*> OnInfoShown;
    eng::Event<> OnInfoCleared;
    eng::Event<ObjectBase*, AttackMapType, int> OnAttackMapShown;
    eng::Event<int, ObjectBase*> OnDamageShown;
    eng::Event<BattlePlayerBase*> OnPlayerStatusChanged;
    // A blow on the piece was blocked.
    eng::Event<> OnBlocked;
    eng::Event<ObjectBase*, const std::vector<RewardItemModel>&> OnItemsDropped;
    // A strong monster is born facing the piece (null when there is none):
    // a banner may play; each listener adds the seconds the refill must wait
    // for it.
    eng::Event<BattlePlayerBase*, ObjectBase*, float&> OnDuel;

    // The screen the battle is shown on: its canvas and its confirm button,
    // handed over by the screen when it wakes.
    void ShowOn(eng::GameObject* canvas, eng::Button* confirm);

    // The progress is loaded before anything of the scene reads it.
    void Awake() override;
    void Start() override;

    // The whole battle start; false (logged) when the stage cannot be loaded.
    bool Init();
    // Finds the camera shake and the four components on this object and
    // subscribes to the touch input; the first part of Init, also used by
    // tests that build a board by hand.
    void InitComponents();
    void InitStep();
    void NextStep();
    void FinishSubStep(const std::string& subname);
    void Win();
    void Lose();
    void Config();
    void CancelConfig();
    // True while the battle's dialog holds the board still.
    bool Paused() const;

    void Onlink(ObjectBase* obj);
    void OnLinkOver(ObjectBase* obj);
    // 1 accepted, 0 refused.
    std::int32_t ConfirmLink();
    void showinfo(ObjectBase* obj);

    // What the board answers outside the battle; null when there is none.
    const BoardView* Board() const;

    // Facade to the components.
    StageBase* CurrentStage() const;
    const PowerColorCounts& Colors() const;
    const std::vector<RewardItemModel>& Items() const;
    void AddPower(ObjectBase* obj);
    void AddItem(ObjectBase* obj, const std::vector<RewardItemModel>& materials);
    const std::vector<StageBase::ObjectBornSet>& GetInitObjs() const;
    std::vector<eng::TemplateRef<ObjectBase>> GetStageEnemy(int slot, int enemyLive);
    void AddRound();
    void AddEnemyBorn(ObjectBase* enemy);
    void AddEnemyKill(ObjectBase* enemy);
    // `action` hears the stage's power goals for as long as `owner` lives.
    void AddPowerFullEvent(const eng::Object* owner,
                           std::function<void(StageBase*, eng::Vec3, CollectPowerColor)> action);
    const std::vector<eng::Ref<ObjectBase>>& LinkList() const;
    const std::vector<eng::Ref<ObjectBase>>& ObjList() const;
    BattlePlayerBase* Player() const;
    BattleActiveResult& ActiveResult() const;
    ObjectBase* genrateObj(const eng::Template& tpl, int battleX, int battleY);
    ObjectBase* bornEnemy(const eng::Template& tpl, int battleX, int battleY);
    // GameObject::Instantiate for a part of a board object, from the board's
    // copies made ahead when there is one.
    eng::GameObject* InstantiateOnBoard(const eng::Template& tpl, eng::GameObject* parent, bool worldPositionStays);
    void NotifyRemove(ObjectBase* sender);
    // Off the board list without counting a kill or marking a refill.
    void RemoveFromList(ObjectBase* obj);
    // The stage's gem list.
    const std::vector<eng::TemplateRef<GemBase>>& GemPrefabs() const;
    void FinishRunning(const std::string& instanceid);
    std::optional<AttackResult> DirectDamage(ObjectBase* source, ObjectBase* target, const BattleActiveResult& AR);
    eng::GameObject* MainCanvas() const;
    // The stage's battle background, or null.
    const eng::Template* BackPrefab() const;
    eng::Button* BtnConfirmLink() const;
    void ShowAttackMap(ObjectBase* obj, AttackMapType mapType, int range);
    void HideLinkLine(int index);
    void HideLinkTarget();
    void ShowLinkCancel(bool needUnlinkAudio, bool needplayAnim);
    void ShowDamage(int dmg, ObjectBase* target);
    void RefreshPlayerStatus(BattlePlayerBase* player);
    void ShowBlock();
    // Seconds the refill waits for the duel banner.
    float ShowVsAnimation(BattlePlayerBase* player, ObjectBase* born);
    void Shake();

    void Fields(eng::FieldIO& io) override;

private:
    void nextStepProcess();
    void StepEvent(Step currentStep, Step prevStep);
    eng::Routine showStageAct();
    eng::Routine startLose();
    // Before a player's turn with no useful chain: the board's dead-end work
    // runs as one more refill step, then the turn begins.
    bool DivertDeadEnd();

    // The touch input, the battle's own component, reads the board's cells
    // directly.
    friend class BattleControllerManager;
    // The components doing the work; found on this object. Outside the
    // battle the board is seen through Board().
    eng::Ref<BattleGemManager> _battleGemManager;
    eng::Ref<BattleControllerManager> _battleControllerManager;
    eng::Ref<BattleStageManager> _battleStageManager;

    bool inited_ = false;
    bool stageLoadFailed_ = false;
    bool deadEndResolved_ = false;
    eng::Ref<eng::GameObject> mainCanvas_;
    eng::Ref<eng::Button> btnConfirm_;
};

template <>
struct eng::EnumNames<BattleManager::Step> {
    static const std::vector<std::pair<BattleManager::Step, const char*>>& List();
};
