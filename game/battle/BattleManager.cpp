/*
 * Runs a battle as a chain of steps: the player links objects, the chain takes effect, nature
 * objects and then enemies act, and the board is set again between most of these steps. A step
 * that hands work to the board puts a name on StepSubList; FinishSubStep takes it off, and the
 * emptied list moves the battle on through NextStep. The player's own step waits for ConfirmLink
 * instead. Init has to load the stage and fill the board before the first step starts. The
 * remaining methods mostly pass calls on to the stage or the board, or raise events for listeners.
 */
#include "game/battle/BattleManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Freeze.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleConfigBase.h"
#include "game/battle/BattleControllerManager.h"
#include "game/battle/BattleGemManager.h"
#include "game/battle/BattlePlayerBase.h"
#include "game/battle/BattleResultBase.h"
#include "game/battle/ObjectBase.h"
#include "game/common/CameraShake.h"
#include "game/state/GameManager.h"

LIUYAN_COMPONENT(BattleManager)

const std::vector<std::pair<BattleManager::Step, const char*>>& eng::EnumNames<BattleManager::Step>::List() {
    using S = BattleManager::Step;
    static const std::vector<std::pair<S, const char*>> list = {
        {S::StageReady, "StageReady"}, {S::PlayerReady, "PlayerReady"}, {S::PlayerLink, "PlayerLink"},
        {S::LinkActive, "LinkActive"}, {S::ObjReady, "ObjReady"},       {S::ObjRunning, "ObjRunning"},
        {S::ObjSet, "ObjSet"},         {S::Result, "Result"},           {S::EventRunning, "EventRunning"},
        {S::Pause, "Pause"},
    };
    return list;
}

namespace {
// Must stay the same text as BattleGemManager::ManagerName(). FinishSubStep compares plain
// strings, so a report under another spelling is ignored and the step never ends.
const std::string kBoardSubStep = "BattleGemManager";
}

void BattleManager::Fields(eng::FieldIO& io) {
    io("playerPrefab", playerPrefab)("winPrefab", winPrefab)("losePrefab", losePrefab)("configPrefab", configPrefab);
}

// Loads the game state ahead of Init, which reads CurrentBattleStage from it.
void BattleManager::Awake() { GameManager::Instance().EnsureLoaded(); }

void BattleManager::Start() {
    // inited_ is set even by an Init that failed, so Start neither repeats a set-up a caller has
    // already made nor retries a stage that could not be loaded.
    if (!inited_) Init();
}

void BattleManager::InitComponents() {
    inited_ = true;
    // References that are already filled are kept; only empty ones are looked up.
    if (!_cameraShake) {
        if (auto* cam = eng::GameObject::FindWithTag("MainCamera")) _cameraShake = cam->GetComponent<CameraShake>();
    }
    auto* go = gameObject();
    if (!_battleStageManager) _battleStageManager = go->GetComponent<BattleStageManager>();
    if (!_battleGemManager) _battleGemManager = go->GetComponent<BattleGemManager>();
    if (!_battleControllerManager) _battleControllerManager = go->GetComponent<BattleControllerManager>();
    if (auto* c = _battleControllerManager.Get()) {
        // Dropping the old subscription first keeps a repeated set-up from handling each touch
        // twice.
        c->OnLink.Unsubscribe(this);
        c->OnLinkOver.Unsubscribe(this);
        c->OnLink.Subscribe(this, &BattleManager::Onlink);
        c->OnLinkOver.Subscribe(this, &BattleManager::OnLinkOver);
    }
    // The back pointers are set before LoadStage and InitGem run, so both managers can already
    // reach the battle while they work.
    if (auto* s = _battleStageManager.Get()) s->BATTLE_MANAGER = this;
    if (auto* b = _battleGemManager.Get()) b->BATTLE_MANAGER = this;
}

bool BattleManager::Init() {
    InitComponents();
    const std::string& key = GameManager::Instance().CurrentBattleStage;
    // A missing manager counts as a failed load. The stage comes before the board because the gem
    // templates handed out by GemPrefabs() are held by the stage manager.
    if (!_battleStageManager || !_battleStageManager->LoadStage()) {
        eng::Log::Info("battle: stage '" + key + "' cannot be loaded, the battle does not start");
        stageLoadFailed_ = true;
        OnStageLoadFailed.Invoke(key);
        return false;
    }
    if (!_battleGemManager || !_battleGemManager->InitGem()) {
        eng::Log::Info("battle: the board of stage '" + key + "' cannot be filled, the battle does not start");
        stageLoadFailed_ = true;
        OnStageLoadFailed.Invoke(key);
        return false;
    }
    if (auto* c = _battleControllerManager.Get()) c->Init(this);
    // Raised once stage and board are ready but before the first step, so listeners hear of the
    // battle before any event of its turns.
    OnBattleStart.Invoke(this);
    InitStep();
    NextStep();
    return true;
}

void BattleManager::InitStep() {
    StepList.clear();
    // Each row holds a step, its follower, and whether the board is set in between. ObjSet has no
    // row of its own: it takes its follower from the row of PrevStep.
    auto add = [this](Step c, Step n, bool b) { StepList[c] = StepModel(c, n, b); };
    add(Step::PlayerReady, Step::PlayerLink, true);
    add(Step::PlayerLink, Step::LinkActive, false);
    add(Step::LinkActive, Step::ObjReady, true);
    add(Step::ObjReady, Step::ObjRunning, true);
    add(Step::ObjRunning, Step::PlayerReady, true);
    PrevStep = Step::PlayerReady;
    CurrentStep = Step::StageReady;
}

void BattleManager::NextStep() {
    StageBase* stage = CurrentStage();
    // A stage act can come before any change of step. Until it finishes, CurrentStep still names
    // the step that has just ended.
    if (stage && stage->ShowStageAct()) {
        StartRoutine(showStageAct());
        return;
    }
    nextStepProcess();
}

eng::Routine BattleManager::showStageAct() {
    while (true) {
        // The stage is fetched anew each frame, so the wait also ends if the stage goes away.
        StageBase* stage = CurrentStage();
        if (!stage || stage->StageActFinished()) break;
        co_await eng::NextFrame();
    }
    nextStepProcess();
}

void BattleManager::nextStepProcess() {
    Step c = CurrentStep;
    // Result is final: a late sub-step report or confirm cannot restart the chain.
    if (c == Step::Result) return;
    // Win and loss are decided only here, after the enemies have acted and the board has been set.
    // The first turn skips the check, because StageReady leads straight to PlayerLink.
    if (c == Step::PlayerReady) {
        bool isWin = false;
        StageBase* stage = CurrentStage();
        if (stage && stage->CheckStageFinish(isWin)) {
            if (isWin)
                Win();
            else
                Lose();
            // CurrentStep changes before OnBattleEnd, so its listeners already see the battle as
            // over.
            CurrentStep = Step::Result;
            OnBattleEnd.Invoke(isWin);
            return;
        }
    }
    if (c == Step::StageReady) {
        CurrentStep = Step::PlayerLink;
    } else if (c == Step::ObjSet) {
        // PrevStep still names the step that asked for the setting. With PrevStep LinkActive, for
        // example, the row gives ObjReady as the next step.
        auto it = StepList.find(PrevStep);
        if (it == StepList.end()) return;
        CurrentStep = it->second.NextStep;
    } else {
        auto it = StepList.find(c);
        if (it == StepList.end()) return;
        PrevStep = c;
        // A step that needs the board set goes to ObjSet first; its real follower is picked on the
        // next pass, when ObjSet ends. PlayerLink has false here and goes straight to LinkActive.
        if (it->second.NeedBlockSet) {
            CurrentStep = Step::ObjSet;
            StepEvent(Step::ObjSet, PrevStep);
            return;
        }
        CurrentStep = it->second.NextStep;
    }
    if (CurrentStep == Step::PlayerLink) {
        // Checked before AddRound, so a turn put off by a dead end is counted once, when it really
        // begins.
        if (DivertDeadEnd()) return;
        AddRound();
    }
    StepEvent(CurrentStep, PrevStep);
}

bool BattleManager::DivertDeadEnd() {
    BattleGemManager* board = _battleGemManager.Get();
    // On the second visit in a turn the flag is set, so the board is not asked again; clearing it
    // lets the next turn be checked afresh.
    if (deadEndResolved_ || !board || board->HasUsefulMove()) {
        deadEndResolved_ = false;
        return false;
    }
    // Once per turn: whatever the board manages, the turn then begins.
    deadEndResolved_ = true;
    // Posing as an ObjSet that follows PlayerReady makes the end of the sub-step lead back to
    // PlayerLink. This also holds for the first turn, where CurrentStep came from StageReady.
    CurrentStep = Step::ObjSet;
    PrevStep = Step::PlayerReady;
    StepSubList.clear();
    StepSubList.push_back(kBoardSubStep);
    board->StartRoutine(board->ResolveDeadEnd());
    return true;
}

void BattleManager::StepEvent(Step currentStep, Step) {
    // Steps without a case, such as PlayerLink, leave the list empty, so a stray report during
    // them moves nothing.
    StepSubList.clear();
    BattleGemManager* board = _battleGemManager.Get();
    switch (currentStep) {
        case Step::PlayerReady:
            // PlayerReady has no work of its own. It moves on at once, which runs the win check
            // and then sets the board.
            NextStep();
            break;
        case Step::LinkActive:
            // The name is listed before the work starts, so a report made during the call itself
            // is still found.
            StepSubList.push_back(kBoardSubStep);
            if (board) board->StartRoutine(board->StartLinkActive());
            break;
        case Step::ObjReady:
            StepSubList.push_back(kBoardSubStep);
            if (board) board->ObjRunning(ObjectTypeEnum::NatureObject);
            break;
        case Step::ObjRunning:
            StepSubList.push_back(kBoardSubStep);
            if (board) board->ObjRunning(ObjectTypeEnum::Enemy);
            break;
        case Step::ObjSet:
            StepSubList.push_back(kBoardSubStep);
            if (board) board->StartRoutine(board->StartSetBlock());
            break;
        default:
            break;
    }
}

void BattleManager::FinishSubStep(const std::string& subname) {
    auto it = std::find(StepSubList.begin(), StepSubList.end(), subname);
    // An unknown or repeated report is dropped; otherwise it could push the battle on a second
    // time.
    if (it == StepSubList.end()) return;
    StepSubList.erase(it);
    if (StepSubList.empty()) NextStep();
}

void BattleManager::Win() {
    if (!winPrefab) return;
    eng::GameObject* screen = eng::GameObject::Instantiate(*winPrefab.tpl);
    if (auto* w = screen->GetComponent<BattleResultBase>()) w->Init(this);
}

void BattleManager::Lose() {
    if (auto* p = Player()) p->PlayAnimation(LiveAnimStatus::Death);
    StartRoutine(startLose());
}

eng::Routine BattleManager::startLose() {
    // Leaves two seconds for the death animation begun in Lose. OnBattleEnd does not wait for
    // this: it is raised while the routine is still pending.
    co_await eng::Wait(2.f);
    if (!losePrefab) co_return;
    eng::GameObject* screen = eng::GameObject::Instantiate(*losePrefab.tpl);
    if (auto* l = screen->GetComponent<BattleResultBase>()) l->Init(this);
}

void BattleManager::Config() {
    // The flag blocks a second dialog until CancelConfig clears it.
    if (Pause) return;
    Pause = true;
    if (!configPrefab) return;
    // The board's routines and tweens stand still while the dialog is open.
    eng::Freeze::Begin(gameObject());
    eng::GameObject* dialog = eng::GameObject::Instantiate(*configPrefab.tpl, MainCanvas());
    eng::Freeze::Keep(dialog);
    if (auto* d = dialog->GetComponent<BattleConfigBase>()) d->Init([this] { CancelConfig(); });
}

void BattleManager::CancelConfig() {
    Pause = false;
    eng::Freeze::End();
}

// Asks the freeze rather than the Pause flag, and a freeze that does not cover this object does
// not count.
bool BattleManager::Paused() const { return eng::Freeze::Active() && eng::Freeze::Frozen(gameObject()); }

void BattleManager::Onlink(ObjectBase* obj) {
    // Any touch closes the open info first, even one that leads to no link.
    OnInfoCleared.Invoke();
    if (!obj || !_battleGemManager) return;
    switch (LinkResult result = _battleGemManager->Link(obj)) {
        case LinkResult::NewWithPlayer:
        case LinkResult::NewWithObj:
        case LinkResult::Increase:
        case LinkResult::Decrease:
            OnLinkChanged.Invoke(result, obj);
            break;
        case LinkResult::Cancel:
            OnLinkCancelled.Invoke(true, true);
            break;
        case LinkResult::ShowInfo:
            showinfo(obj);
            break;
        case LinkResult::Nothing:
            break;
    }
}

void BattleManager::OnLinkOver(ObjectBase*) {
    if (auto* b = _battleGemManager.Get()) b->LinkOver();
}

std::int32_t BattleManager::ConfirmLink() {
    OnInfoCleared.Invoke();
    BattleGemManager* b = _battleGemManager.Get();
    // A chain needs at least two entries. With fewer, the result is 0 and the step stays as it is.
    if (!b || b->linkList.size() < 2) return 0;
    // The chain is closed before NextStep, since that call may start its activation at once.
    b->FinishLink();
    NextStep();
    return 1;
}

void BattleManager::showinfo(ObjectBase* obj) {
    OnInfoCleared.Invoke();
    // Asking for the same object again closes its info instead of reopening it.
    if (showInfoObj.Get() == obj) {
        showInfoObj.Reset();
        return;
    }
    if (obj) obj->ShowInfo();
    showInfoObj = obj;
    if (obj) OnInfoShown.Invoke(obj);
}

StageBase* BattleManager::CurrentStage() const {
    auto* s = _battleStageManager.Get();
    return s ? s->CurrentStage.Get() : nullptr;
}

const PowerColorCounts& BattleManager::Colors() const {
    // An empty static gives the returned reference something lasting to point to when there is no
    // stage manager; the other reference getters do the same.
    static const PowerColorCounts none;
    auto* s = _battleStageManager.Get();
    return s ? s->Colors : none;
}

const std::vector<RewardItemModel>& BattleManager::Items() const {
    static const std::vector<RewardItemModel> none;
    auto* s = _battleStageManager.Get();
    return s ? s->Items : none;
}

void BattleManager::AddPower(ObjectBase* obj) {
    if (auto* s = _battleStageManager.Get()) s->AddPower(obj);
}

void BattleManager::AddItem(ObjectBase* obj, const std::vector<RewardItemModel>& materials) {
    if (auto* s = _battleStageManager.Get()) s->AddItem(materials);
    // Listeners are told after the stage manager has taken the items, and also when there is none.
    OnItemsDropped.Invoke(obj, materials);
}

const std::vector<StageBase::ObjectBornSet>& BattleManager::GetInitObjs() const {
    static const std::vector<StageBase::ObjectBornSet> none;
    StageBase* stage = CurrentStage();
    return stage ? stage->InitSetBorn() : none;
}

std::vector<eng::TemplateRef<ObjectBase>> BattleManager::GetStageEnemy(int slot, int enemyLive) {
    StageBase* stage = CurrentStage();
    return stage ? stage->CheckEnemy(slot, enemyLive) : std::vector<eng::TemplateRef<ObjectBase>>{};
}

void BattleManager::AddRound() {
    if (StageBase* stage = CurrentStage()) stage->AddRound();
}

void BattleManager::AddEnemyBorn(ObjectBase* enemy) {
    if (StageBase* stage = CurrentStage()) stage->AddEnemyBorn(enemy);
}

void BattleManager::AddEnemyKill(ObjectBase* enemy) {
    if (StageBase* stage = CurrentStage()) stage->AddEnemykill(enemy);
}

void BattleManager::AddPowerFullEvent(const eng::Object* owner,
                                      std::function<void(StageBase*, eng::Vec3, CollectPowerColor)> action) {
    // The subscription belongs to the stage current at this moment; without a stage the action is
    // dropped.
    if (StageBase* stage = CurrentStage()) stage->OnPowerFull.Subscribe(owner, std::move(action));
}

const std::vector<eng::Ref<ObjectBase>>& BattleManager::LinkList() const {
    static const std::vector<eng::Ref<ObjectBase>> none;
    auto* b = _battleGemManager.Get();
    return b ? b->linkList : none;
}

const std::vector<eng::Ref<ObjectBase>>& BattleManager::ObjList() const {
    static const std::vector<eng::Ref<ObjectBase>> none;
    auto* b = _battleGemManager.Get();
    return b ? b->objList : none;
}

BattlePlayerBase* BattleManager::Player() const {
    auto* b = _battleGemManager.Get();
    return b ? b->Player.Get() : nullptr;
}

BattleActiveResult& BattleManager::ActiveResult() const {
    static BattleActiveResult none;
    auto* b = _battleGemManager.Get();
    return b ? b->activeResult : none;
}

ObjectBase* BattleManager::genrateObj(const eng::Template& tpl, int battleX, int battleY) {
    auto* b = _battleGemManager.Get();
    return b ? b->genrateObj(tpl, battleX, battleY) : nullptr;
}

ObjectBase* BattleManager::bornEnemy(const eng::Template& tpl, int battleX, int battleY) {
    auto* b = _battleGemManager.Get();
    return b ? b->bornEnemy(tpl, battleX, battleY) : nullptr;
}

eng::GameObject* BattleManager::InstantiateOnBoard(const eng::Template& tpl, eng::GameObject* parent,
                                                   bool worldPositionStays) {
    // Uses the board's copies made ahead where possible. Unlike genrateObj and bornEnemy, it still
    // creates the object when there is no board.
    auto* b = _battleGemManager.Get();
    return b ? b->Instantiate(tpl, parent, worldPositionStays)
             : eng::GameObject::Instantiate(tpl, parent, worldPositionStays);
}

void BattleManager::NotifyRemove(ObjectBase* sender) {
    if (auto* b = _battleGemManager.Get()) b->NotifyRemove(sender);
}

void BattleManager::RemoveFromList(ObjectBase* obj) {
    if (auto* b = _battleGemManager.Get()) b->RemoveFromList(obj);
}

const std::vector<eng::TemplateRef<GemBase>>& BattleManager::GemPrefabs() const {
    static const std::vector<eng::TemplateRef<GemBase>> none;
    auto* s = _battleStageManager.Get();
    return s ? s->ObjPrefabs : none;
}

const BoardView* BattleManager::Board() const { return _battleGemManager.Get(); }

void BattleManager::FinishRunning(const std::string& instanceid) {
    if (auto* b = _battleGemManager.Get()) b->FinishRunning(instanceid);
}

std::optional<AttackResult> BattleManager::DirectDamage(ObjectBase* source, ObjectBase* target,
                                                        const BattleActiveResult& AR) {
    auto* b = _battleGemManager.Get();
    return b ? b->DirectDamage(source, target, AR) : std::nullopt;
}

void BattleManager::ShowOn(eng::GameObject* canvas, eng::Button* confirm) {
    mainCanvas_ = canvas;
    btnConfirm_ = confirm;
}

eng::GameObject* BattleManager::MainCanvas() const { return mainCanvas_.Get(); }

const eng::Template* BattleManager::BackPrefab() const {
    auto* s = _battleStageManager.Get();
    return s ? s->BackPrefab.tpl.get() : nullptr;
}

eng::Button* BattleManager::BtnConfirmLink() const { return btnConfirm_.Get(); }

void BattleManager::ShowAttackMap(ObjectBase* obj, AttackMapType mapType, int range) {
    OnAttackMapShown.Invoke(obj, mapType, range);
}

void BattleManager::HideLinkLine(int index) { OnLinkLineHidden.Invoke(index); }

void BattleManager::HideLinkTarget() { OnLinkTargetHidden.Invoke(); }

void BattleManager::ShowLinkCancel(bool needUnlinkAudio, bool needplayAnim) {
    OnLinkCancelled.Invoke(needUnlinkAudio, needplayAnim);
}

void BattleManager::ShowDamage(int dmg, ObjectBase* target) { OnDamageShown.Invoke(dmg, target); }

void BattleManager::RefreshPlayerStatus(BattlePlayerBase* player) { OnPlayerStatusChanged.Invoke(player); }

void BattleManager::ShowBlock() { OnBlocked.Invoke(); }

float BattleManager::ShowVsAnimation(BattlePlayerBase* player, ObjectBase* born) {
    // Starts at 0, so a caller gets no waiting time when nothing listens to OnDuel.
    float seconds = 0;
    OnDuel.Invoke(player, born, seconds);
    return seconds;
}

void BattleManager::Shake() {
    if (auto* cs = _cameraShake.Get()) cs->isshakeCamera = true;
}
