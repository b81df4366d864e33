/*
 * Holds the rules that lifeless objects share for hit points, linking and damage. BaseInit fills
 * the hit points from the template and hangs a status display on mortal objects. While a chain is
 * built, ActiveTest previews the damage and FinishLink clears that preview; DirectDamage then does
 * the real harm. Changes to hp go through SetHP so that listeners hear of them, but the status
 * display follows only when RefreshStatusShow is called.
 */
#include "game/inhabitants/nature/NatureBase.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ObjectHelper.h"
#include "game/inhabitants/ObjStatusBase.h"

void NatureBase::Fields(eng::FieldIO& io) {
    ObjectBase::Fields(io);
    io("hpMax", hpMax)("immortal", immortal)("woundType", woundType);
}

void NatureBase::SetHP(std::int32_t value) {
    hp = value;
    OnHpChanged.Invoke(hp);
}

std::int32_t NatureBase::ChainDamage() const { return BATTLE_MANAGER ? BATTLE_MANAGER->ActiveResult().Damage : 0; }

// The hit points are set before the base class runs, and the status display is made last because
// it starts from hp. Immortal objects get no display, which is why the other methods check Status
// for null.
void NatureBase::BaseInit(BattleManager* _battleManager, const eng::Template* controller) {
    hpMaxNow = hpMax;
    SetHP(hpMax);
    ObjectBase::BaseInit(_battleManager, controller);
    if (immortal) return;
    if (auto tpl = ObjectHelper::ObjStatusPrefab()) {
        eng::GameObject* st = eng::GameObject::Instantiate(*tpl, gameObject());
        st->transform().SetLocalPosition({0, 0, 0});
        st->transform().SetLocalScale({1, 1, 1});
        Status = st->GetComponent<ObjStatusBase>();
        if (auto* s = Status.Get()) s->Init(hp);
    }
}

bool NatureBase::CheckNextLink(ObjectTypeEnum currentType, ObjectBase* next) {
    if (!next) return false;
    // Only two gems of different types are refused for their type; a pair with a non-gem in it
    // depends on distance alone.
    if (ObjectHelper::IsGemType(currentType) && ObjectHelper::IsGemType(next->objectType) &&
        currentType != next->objectType)
        return false;
    return ObjectHelper::CheckDistance(this, next, linkRange);
}

// Returning false leaves the chain's type as it was.
bool NatureBase::ChangeLinkType(ObjectTypeEnum&) { return false; }

void NatureBase::StartLink() {
    if (!immortal) return;
    // The mark is made the first time an immortal object is linked, then kept and only switched on
    // and off.
    if (!Forbidden) {
        auto tpl = ObjectHelper::ObjForbiddenPrefab();
        if (!tpl) return;
        eng::GameObject* mark = eng::GameObject::Instantiate(*tpl, gameObject());
        mark->transform().SetLocalPosition({0, 0, 0});
        mark->transform().SetLocalScale({0.4f, 0.4f, 0});
        Forbidden = mark->GetComponent<eng::SpriteRenderer>();
        if (!Forbidden) return;
    }
    Forbidden->SetActive(true);
}

void NatureBase::FinishLink() {
    if (immortal)
        if (auto* f = Forbidden.Get()) f->SetActive(false);
    // Forgetting the remembered damage makes the next chain read its own value instead of this
    // one's.
    testDamage = -1;
}

// The chain's damage is read at the first test and kept, so later tests in the same chain give the
// same answer. The preview is negative and never exceeds the hit points: with hp 5, a damage of 3
// gives -3 and no kill, while 8 gives -5 and a kill.
BattleActiveResult NatureBase::ActiveTest(ObjectTypeEnum, bool& iskill) {
    if (testDamage == -1) testDamage = ChainDamage();
    BattleActiveResult r;
    if (testDamage < hp) {
        iskill = false;
        r.Damage = -testDamage;
    } else {
        iskill = true;
        r.Damage = -hp;
    }
    return r;
}

// Reads the chain's damage afresh rather than testDamage; damage equal to hp is already enough for
// AttackMove.
BattleActiveResult NatureBase::Active() {
    BattleActiveResult r;
    if (ChainDamage() >= hp) r.ActionResult = ::ActiveResult::AttackMove;
    return r;
}

void NatureBase::ActiveAnimation(int) {}

void NatureBase::ShowKillStatus(bool show) {
    if (auto* s = Status.Get()) s->ShowXMark(show);
}

void NatureBase::ShowInfo() {}

void NatureBase::PlayAnimation(LiveAnimStatus) {}

// Damage is positive here, unlike in ActiveTest, and the result reports what was really lost: with
// hp 5, a hit of 3 leaves 2, while a hit of 8 reports 5 and kills. On a kill, hp is 0 and isDead
// is set before OnDead is raised, so its listeners see the final state.
AttackResult NatureBase::DirectDamage(ObjectBase*, ObjectTypeEnum, const BattleActiveResult& AR, bool) {
    AttackResult r;
    r.AnimStatus = LiveAnimStatus::NormalAttack;
    if (AR.Damage < hp) {
        SetHP(hp - AR.Damage);
        r.Damage = AR.Damage;
        r.IsDead = false;
        return r;
    }
    r.Damage = hp;
    r.IsDead = true;
    SetHP(0);
    isDead = true;
    OnDead.Invoke();
    return r;
}

void NatureBase::PlayWoundAnimation(const AttackResult&) {}

bool NatureBase::WoundAnimationFinished() { return true; }

void NatureBase::RefreshStatusShow() {
    auto* s = Status.Get();
    if (!s) return;
    s->RefreshHP(hp);
    s->ShowXMark(false);
}

// The cap is applied after adding, so OnHpChanged can be raised twice: hp 4 healed by 3 with a
// maximum of 5 reports 7, then 5.
void NatureBase::Heal(ObjectBase*, int heal) {
    SetHP(hp + heal);
    if (hp > hpMaxNow) SetHP(hpMaxNow);
}

void NatureBase::DestorySelf(bool callManager, float destoryDelay) {
    // The status display goes at once, since the object itself may stay for destoryDelay.
    if (auto* s = Status.Get()) s->SetActive(false);
    ObjectBase::DestorySelf(callManager, destoryDelay);
}
