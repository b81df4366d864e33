/*
 * Runs a result screen from its entrance to its single exit. A derived Init queues the tiles and
 * starts show, which plays the opening, then the queue, and ends in WireConfirm. A tap before that
 * goes to SkipEntrance, which drains the same queue from the same index, so no step is lost or
 * repeated, and ends in WireConfirm too. After that, confirmed_ and armed_ decide whether a button
 * press may leave.
 */
#include "game/results/ResultScreenBase.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ILife.h"
#include "game/battle/StageBase.h"
#include "game/common/ControlHelper.h"
#include "game/common/SceneHelper.h"
#include "game/common/UIAnimationHelper.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "game/results/RewardTileHelper.h"
#include "game/state/GameManager.h"

void ResultScreenBase::Init(BattleManager* battleManager) {
    BATTLE_MANAGER = battleManager;
    StageBase* stage = battleManager ? battleManager->CurrentStage() : nullptr;
    const ILife* player = battleManager ? battleManager->Player() : nullptr;
    // Picks the derived screen's overload; without a battle manager both arguments are null, so
    // that overload has to cope with it.
    Init(stage, player);
}

bool ResultScreenBase::SaveOutcome(bool win, StageBase& stage, const ILife* player, RewardList* list,
                                   RewardList* normal, RewardList* advance) {
    auto& gm = GameManager::Instance();
    // Hit points and shield start at 0 and keep that value when there is no player piece.
    BattleOutcome outcome{0, 0, stage.StageAreaNum, stage.StageNum, stage.StageTag};
    if (player) {
        outcome.HP = player->HP();
        outcome.Shield = player->Shield();
    }
    outcomeSaved_ = gm.SavePlayerAfterBattle(win, outcome, list, normal, advance);
    return outcomeSaved_;
}

eng::Vec3 ResultScreenBase::BeginEntrance() {
    entranceStarted_ = true;
    DisableButtons();
    UI::AnimationHelper::Show(mask.Get(), 0.3f, 0);
    UI::AnimationHelper::Show(Banner.Get(), 0.8f, 0);
    if (auto* l = LeftWing.Get()) {
        UI::AnimationHelper::Hide(l);
        l->transform().SetLocalRotation(30);
    }
    if (auto* r = RightWing.Get()) {
        UI::AnimationHelper::Hide(r);
        r->transform().SetLocalRotation(-30);
    }
    eng::Vec3 crownPos;
    if (auto* c = Crown.Get()) {
        UI::AnimationHelper::Hide(c);
        crownPos = c->transform().localPosition();
        // Starts the crown at nine tenths of its height value: a y of 200 becomes 180, and
        // RaiseCrownAndWings moves it back to 200.
        c->transform().SetLocalPosition({crownPos.x, 0.9f * crownPos.y, 0});
    }
    // Kept in a member as well, because SkipEntrance needs the position after the routine holding
    // the returned copy has been stopped.
    crownPos_ = crownPos;
    return crownPos;
}

eng::Routine ResultScreenBase::show() {
    eng::Vec3 crownPos = BeginEntrance();
    // On the lose screen the waits add up to 0.3 + 0.1 + 0.5 = 0.9 s before the first tile.
    co_await eng::Wait(OpenLook());

    UnveilLook();
    co_await eng::Wait(0.1f);

    RaiseCrownAndWings(crownPos);
    co_await eng::Wait(0.5f);

    StartRoutine(setNormalReward());
}

eng::Routine ResultScreenBase::setNormalReward() {
    eng::Routine tiles = PlayQueue();
    co_await tiles;
    WireConfirm();
}

void ResultScreenBase::RaiseCrownAndWings(eng::Vec3 crownPos) {
    if (auto* c = Crown.Get()) {
        UI::AnimationHelper::Show(c, 0.3f, 0);
        eng::Tween::MoveLocalY(c->gameObject(), crownPos.y, 0.3f);
    }
    UI::AnimationHelper::Show(LeftWing.Get(), 0.5f, 0);
    UI::AnimationHelper::Show(RightWing.Get(), 0.5f, 0);
    // The callback holds refs and looks the images up on each update, so a wing that is gone is
    // skipped.
    eng::Ref<eng::Image> left = LeftWing, right = RightWing;
    // One value drives both wings as mirror images: at 12 the left is at 12 and the right at -12.
    // OutBack swings a little past 0 before settling. The tween belongs to this screen's own
    // object, which is why SkipEntrance cancels that object too.
    eng::Tween::Value(gameObject(), 30, 0, 0.5f).SetEase(eng::EaseType::OutBack).OnUpdate([left, right](float v) {
        if (auto* l = left.Get()) l->transform().SetLocalRotation(v);
        if (auto* r = right.Get()) r->transform().SetLocalRotation(-v);
    });
}

void ResultScreenBase::QueueTiles(const RewardList& list, const TileSetter& set) {
    for (const auto& entry : list) {
        std::string sprite = RewardTileHelper::ShowSprite(entry);
        // An entry without a picture gets no step, and so no 0.3 s pause either.
        if (sprite.empty()) continue;
        queue_.push_back({[set, sprite, entry] { set(sprite, entry); }});
    }
}

void ResultScreenBase::QueueStep(std::function<void()> step) { queue_.push_back({std::move(step)}); }

eng::Routine ResultScreenBase::PlayQueue() {
    while (nextQueued_ < queue_.size()) {
        // The index moves on before the step runs, so a skip during the pause resumes with the
        // next one: after two of five steps, SkipEntrance plays indices 2, 3 and 4. The step is
        // copied out, so it stays valid even if the queue grows while it runs.
        auto step = queue_[nextQueued_++].show;
        step();
        // The pause follows the last step too, so the buttons come alive 0.3 s after the final
        // tile.
        co_await eng::Wait(0.3f);
    }
}

void ResultScreenBase::DisableButtons() {
    for (auto* b : {btnConfirm.Get(), btnRetry.Get(), btnCabin.Get()})
        if (b) b->SetInteractable(false);
}

void ResultScreenBase::WireConfirm() {
    // Keeps the listeners from being added twice.
    if (confirmReady_) return;
    if (auto* b = btnConfirm.Get()) {
        b->AddListener([this] { Confirm(); }, this);
        b->SetInteractable(true);
    }
    if (auto* b = btnRetry.Get()) {
        b->AddListener([this] { Retry(); }, this);
        b->SetInteractable(true);
    }
    if (auto* b = btnCabin.Get()) {
        b->AddListener([this] { GoToCabin(); }, this);
        b->SetInteractable(true);
    }
    confirmReady_ = true;
    // skipFrame_ is still -1 when the entrance ran to its end, so the buttons work at once. After
    // a skip, Update arms them on a later tap.
    if (skipFrame_ < 0) armed_ = true;
}

bool ResultScreenBase::ConfirmPressable() const {
    auto* b = btnConfirm.Get();
    return confirmReady_ && armed_ && !confirmed_ && b && b->interactable;
}

void ResultScreenBase::SkipEntrance() {
    // Before BeginEntrance there is no stored crown position to restore; after WireConfirm there
    // is nothing left to skip.
    if (!entranceStarted_ || confirmReady_) return;
    // Routines stop first, then tweens, and only then are end values set; otherwise a waiting
    // routine or running tween could change them again.
    StopAllRoutines();
    for (eng::Component* c :
         std::initializer_list<eng::Component*>{mask.Get(), Banner.Get(), Crown.Get(), LeftWing.Get(), RightWing.Get()})
        if (c) eng::Tween::Cancel(c->gameObject());
    eng::Tween::Cancel(gameObject());
    for (eng::Image* g : {mask.Get(), Banner.Get(), Crown.Get(), LeftWing.Get(), RightWing.Get()})
        if (g) UI::AnimationHelper::Show(g);
    if (auto* c = Crown.Get()) c->transform().SetLocalPosition(crownPos_);
    if (auto* l = LeftWing.Get()) l->transform().SetLocalRotation(0);
    if (auto* r = RightWing.Get()) r->transform().SetLocalRotation(0);
    FinishLook();
    while (nextQueued_ < queue_.size()) {
        auto step = queue_[nextQueued_++].show;
        step();
    }
    // Must be set before WireConfirm, which reads it to decide whether to arm the buttons.
    skipFrame_ = eng::Time::frameCount();
    WireConfirm();
}

void ResultScreenBase::Update() {
    if (!ControlHelper::TouchDown()) return;
    // The tap that skips cannot also arm: after a skip in frame 100, a touch seen in frame 100 is
    // ignored and one in frame 130 arms the buttons.
    if (!confirmReady_) {
        SkipEntrance();
    } else if (skipFrame_ >= 0 && eng::Time::frameCount() != skipFrame_) {
        armed_ = true;
    }
}

void ResultScreenBase::setReward(const std::string& sprite, const RewardItemModel& model) {
    auto* tile = RewardTileHelper::MakeTile(normalRewardPrefab, normalRewardContainer.Get(), sprite, model);
    setBorder(RewardTileHelper::BorderOf(tile), model);
}

void ResultScreenBase::setBorder(eng::Image* border, const RewardItemModel& model) {
    RewardTileHelper::SetBorder(border, model, RareBorder, LengdaryBorder);
}

void ResultScreenBase::Confirm() { Leave(SceneHelper::StageSceneName); }

// The stage the map chose is still the game state's current one.
void ResultScreenBase::Retry() { Leave(SceneHelper::BattleSceneName); }

void ResultScreenBase::GoToCabin() {
    // Leave makes the same check, but it is needed here first so that a refused press does not
    // leave OpenCabinInCamp set.
    if (confirmed_ || !armed_) return;
    GameManager::Instance().OpenCabinInCamp = true;
    Leave(SceneHelper::CampSceneName);
}

void ResultScreenBase::Leave(const std::string& scene) {
    // One way out, however often the buttons are pressed.
    if (confirmed_ || !armed_) return;
    // Set before the jump, so further presses are refused while the scene changes.
    confirmed_ = true;
    if (auto* back = MainBackHelper::GetMainBack()) {
        back->ChangeMain();
        back->Jump(scene);
    }
}
