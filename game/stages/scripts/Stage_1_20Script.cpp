/*
 * Runs a boss stage in three phases kept in step. AddRound counts down and makes the boss due,
 * CheckEnemy swaps the count bar for the hit point bar and hands out the boss, and AddEnemyBorn
 * ties that bar to the boss's hit points. AddEnemykill then records the win for CheckStageFinish.
 * Init has to run before LoadProgress, which shows the starting count.
 */
#include "game/stages/scripts/Stage_1_20Script.h"

#include "engine/core/Bind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/battle/ILife.h"
#include "game/battle/ObjectBase.h"
#include "game/battle/ObjectHelper.h"
#include "game/stages/BossHpBarBase.h"
#include "game/stages/CountBarBase.h"
#include "game/stages/SinglePowerStage.h"

LIUYAN_COMPONENT(Stage_1_20Script)

void Stage_1_20Script::Fields(eng::FieldIO& io) {
    StageBase::Fields(io);
    io("bossPrefab", bossPrefab)("cdBarPrefab", cdBarPrefab)("CDMax", CDMax)("bossHpBarPrefab", bossHpBarPrefab)(
        "bossIcon", bossIcon);
}

std::string Stage_1_20Script::CheckTemplate() const {
    if (!bossPrefab.Get<ObjectBase>()) return "has no boss to call";
    return StageBase::CheckTemplate();
}

void Stage_1_20Script::Init() { cd = CDMax; }

void Stage_1_20Script::LoadProgress(eng::GameObject* canvas, eng::Vec3 powerBarPos) {
    // Canvas and position are kept because the boss's bar is created much later, in CheckEnemy, at
    // the same place.
    progresscanvas = canvas;
    powerbarpos = {powerBarPos.x, powerBarPos.y};
    // If the bar is not a CountBarBase the cast gives null, and the countdown runs on without a
    // display.
    CDBar = dynamic_cast<CountBarBase*>(MakeProgressBar(cdBarPrefab, canvas, powerBarPos));
    if (auto* bar = CDBar.Get()) bar->SetCD(cd);
}

void Stage_1_20Script::AddRound() {
    Round += 1;
    if (step != 0) return;
    // The count is shown before it is lowered. With CDMax 3 the first three rounds show 3, 2 and
    // 1, and the third brings cd to 0 and makes the boss due.
    if (auto* bar = CDBar.Get()) bar->SetCD(cd);
    cd -= 1;
    if (cd <= 0) step = 1;
}

std::vector<eng::TemplateRef<ObjectBase>> Stage_1_20Script::CheckEnemy(int slot, int) {
    // A full board leaves step at 1, so the boss is offered again on a later call. After step 2
    // this stage gives no more monsters.
    if (slot <= 0 || step != 1) return {};
    if (auto* bar = CDBar.Get()) {
        eng::Vec3 s = bar->transform().localScale();
        eng::Tween::Scale(bar->gameObject(), {s.x, 0, s.z}, 0.3f);
    }
    if (bossHpBarPrefab) {
        eng::GameObject* obj = eng::GameObject::Instantiate(*bossHpBarPrefab.tpl, progresscanvas.Get());
        obj->transform().SetLocalPosition({powerbarpos.x, powerbarpos.y, 0});
        // The bar starts flat and its growth is delayed by 0.3, the time the count bar takes to
        // shrink, so one follows the other.
        obj->transform().SetLocalScale({1, 0, 0});
        eng::Tween::Scale(obj, {1, 1, 0}, 0.3f).SetDelay(0.3f);
        bossHpBar = obj->GetComponent<BossHpBarBase>();
        if (auto* bar = bossHpBar.Get()) {
            bar->Init(powersMax);
            bar->SetIcon(bossIcon);
        }
    }
    step = 2;
    // Set before the boss is handed out, since AddEnemyBorn and AddEnemykill compare with it.
    // CheckTemplate reports a missing boss, so the template is used here without a test.
    bossName = bossPrefab.Get<ObjectBase>()->TemplateKey();
    eng::TemplateRef<ObjectBase> boss;
    boss.path = bossPrefab.path;
    boss.tpl = bossPrefab.tpl;
    return {boss};
}

void Stage_1_20Script::AddEnemyBorn(ObjectBase* enemyObj) {
    // Every birth counts, even a null object; only the boss goes on to the bar.
    EnemyBorn += 1;
    if (!enemyObj || enemyObj->objectType != ObjectTypeEnum::Enemy || enemyObj->TemplateKey() != bossName) return;
    auto* life = dynamic_cast<ILife*>(enemyObj);
    if (!life) return;
    bossHpMax = life->HPMax();
    // Dropping the former boss first keeps two bosses from moving the same bar.
    if (auto* old = dynamic_cast<ILife*>(boss_.Get())) old->OnHpViewChanged.Unsubscribe(this);
    boss_ = enemyObj;
    // The handler holds a reference, not the raw pointer, because it may outlive the boss.
    eng::Ref<ObjectBase> sender(enemyObj);
    life->OnHpViewChanged.Subscribe(this, [this, sender](std::int32_t hp) { HpChange(sender.Get(), hp); });
}

void Stage_1_20Script::HpChange(ObjectBase*, int hp) {
    // Guards the division below; 30 of 120 hit points give a rate of 0.25.
    if (bossHpMax <= 0) return;
    if (auto* bar = bossHpBar.Get()) bar->setRate(static_cast<float>(hp) / static_cast<float>(bossHpMax));
}

void Stage_1_20Script::AddEnemykill(ObjectBase* enemyObj) {
    // Until the boss has been called bossName is empty, and no kill can win the stage.
    if (enemyObj && !bossName.empty() && enemyObj->TemplateKey() == bossName) isStageWin = true;
}

void Stage_1_20Script::AddPower(const eng::TemplateRef<PowerBallBase>&, int, CollectPowerColor color,
                                eng::Vec3 objPos) {
    // No power goal exists here, so each of the four colours goes straight to NotifyPowerFull
    // whatever the amount; other colours are ignored.
    switch (color) {
        case CollectPowerColor::Blue:
        case CollectPowerColor::Red:
        case CollectPowerColor::Yellow:
        case CollectPowerColor::Green:
            NotifyPowerFull(objPos, color);
            break;
        default:
            break;
    }
}

std::vector<RewardItemModel> Stage_1_20Script::GetGemReward(bool win) {
    return SinglePowerStage::GemRewardOf(win, Colors(), normalRewardNum);
}

bool Stage_1_20Script::CheckStageFinish(bool& isWin) { return CheckStageFinish(PlayerHP(), isWin); }

bool Stage_1_20Script::CheckStageFinish(int playerHp, bool& isWin) const {
    // Tested before the boss's death, so losing the last hit points loses the stage even if the
    // boss is dead too.
    if (playerHp <= 0) {
        isWin = false;
        return true;
    }
    isWin = isStageWin;
    return isStageWin;
}
