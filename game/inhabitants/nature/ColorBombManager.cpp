#include "game/inhabitants/nature/ColorBombManager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/inhabitants/enemies/EnemyBase.h"
#include "game/inhabitants/nature/BombManager.h"
#include "game/inhabitants/player/PlayerBase.h"
#include "game/presentation/CollectPowerBallScript.h"
#include "game/presentation/helpers/AnimationHelper.h"
#include "game/presentation/helpers/ObjectAudioHelper.h"

LIUYAN_COMPONENT(ColorBombManager)

void ColorBombManager::Fields(eng::FieldIO& io) {
    NatureBase::Fields(io);
    io("ps", ps)("CDText", CDText)("CDClip", CDClip)("explo1", explo1)("explo2", explo2)("exploWound", exploWound)(
        "exploClip", exploClip)("time", time)("range", range)("mapType", mapType)("BombColor", BombColor)(
        "powerballTemplate", powerballTemplate);
}

void ColorBombManager::Init() {
    if (auto* e = explo1.Get()) e->SetActive(false);
    if (auto* e = explo2.Get()) e->SetActive(false);
    if (auto* t = CDText.Get()) t->SetText(std::to_string(time));
    if (!BATTLE_MANAGER) return;
    eng::Ref<ColorBombManager> self(this);
    powerFull_ = BATTLE_MANAGER->AddPowerFullEvent([self](StageBase* sender, eng::Vec3 pos, CollectPowerColor c) {
        if (self) self->OnPowerFull(sender, pos, c);
    });
}

void ColorBombManager::SetTag(const std::vector<std::int32_t>& tags) {
    if (tags.size() != 3) return;
    time = tags[0];
    if (auto* t = CDText.Get()) t->SetText(std::to_string(time));
    range = tags[1];
    if (auto* e = explo2.Get())
        e->transform().SetLocalScale({static_cast<float>(range) / 3.f, static_cast<float>(range) / 3.f * 1.2f, 0});
    mapType = AttackMapsScript::MapType::Square;
}

void ColorBombManager::ShowInfo() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->ShowAttackMap(this, AttackMapsScript::MapType::Square, range);
}

void ColorBombManager::OnPowerFull(StageBase*, eng::Vec3 objPos, CollectPowerColor color) {
    if (WaitDestory || time <= 0 || color != BombColor) return;
    time = std::max(time - 1, 0);
    if (auto* t = CDText.Get()) t->SetText(std::to_string(time));
    if (auto* p = ps.Get()) p->Play();
    ObjectAudioHelper::PlayClipOneShot(gameObject(), CDClip);
    if (!powerballTemplate) return;
    eng::GameObject* ball = eng::GameObject::Instantiate(*powerballTemplate.tpl);
    if (auto* b = ball->GetComponent<CollectPowerBallScript>()) b->Init(color);
    ball->transform().SetPosition(objPos);
    eng::Tween::Move(ball, transform().position(), 0.6f).SetEase(eng::EaseType::InExpo).OnComplete([ball] {
        eng::GameObject::Destroy(ball);
    });
}

void ColorBombManager::Running(int) {
    turnPending_ = true;
    turnManager_ = BATTLE_MANAGER;
    if (time <= 0) StartRoutine(explo());
    else StartRoutine(RunningOver(0));
}

eng::Routine ColorBombManager::explo() {
    co_await eng::Wait(1.f);
    if (WaitDestory) {
        FinishTurn();
        co_return;
    }
    if (auto* e = explo1.Get()) e->SetActive(true);
    co_await eng::Wait(0.4f);
    if (WaitDestory) {
        FinishTurn();
        co_return;
    }
    ObjectAudioHelper::PlayClipOneShot(gameObject(), exploClip);
    co_await eng::Wait(0.4f);
    // Caught in a plain bomb's blast meanwhile: removed without a blast of its own.
    if (WaitDestory) {
        FinishTurn();
        co_return;
    }
    StartRoutine(destory());
    if (auto* e = explo2.Get()) e->SetActive(true);
}

eng::Routine ColorBombManager::destory() {
    const int bx = BattlePos.x, by = BattlePos.y, r = range;
    const float ringDelay = BombManager::RingDelay(r);
    AnimationHelper::Hide(ShowSprite(), 0.2f, 0);
    if (auto* t = CDText.Get()) t->SetEnabled(false);
    BattleManager* bm = BATTLE_MANAGER;
    DestorySelf(false, 5);
    eng::GameObject* board = gameObject()->parent();
    for (int i = 1; i <= r; ++i) {
        std::vector<eng::Ref<ObjectBase>> ring;
        if (bm)
            for (const auto& o : bm->ObjList())
                if (o && std::max(std::abs(o->BattlePos.x - bx), std::abs(o->BattlePos.y - by)) == i) ring.push_back(o);
        for (auto& ref : ring) {
            ObjectBase* o = ref.Get();
            if (!o || o->WaitDestory) continue;
            if (auto* player = dynamic_cast<PlayerBase*>(o)) {
                BattleActiveResult hit;
                hit.Damage = 99;
                AttackResult ar = player->DirectDamage(this, ObjectTypeEnum::NatureObject, hit, false);
                player->RefreshStatusShow();
                player->PlayWoundAnimation(ar);
                continue;
            }
            if (dynamic_cast<BombManager*>(o) || dynamic_cast<ColorBombManager*>(o)) continue;
            if (auto* e = dynamic_cast<EnemyBase*>(o); e && (e->Level == EnemyLevel::Elite || e->Level == EnemyLevel::Boss)) {
                BattleActiveResult hit;
                hit.Damage = 10;
                AttackResult ar = e->DirectDamage(this, ObjectTypeEnum::None, hit, true);
                if (bm) bm->ShowDamage(ar.Damage, e);
                e->PlayWoundAnimation(ar);
                if (bm) bm->Shake();
                e->RefreshStatusShow();
                if (ar.IsDead) e->DestorySelf(true, 5);
                continue;
            }
            if (auto wound = exploWound.tpl) {
                eng::GameObject* fx = eng::GameObject::Instantiate(*wound, board);
                fx->transform().SetPosition(o->transform().position());
                fx->SetActive(true);
                for (auto* p : fx->GetComponentsInChildren<eng::ParticleSystem>()) p->Play();
                eng::GameObject::Destroy(fx, 2);
            }
            eng::Tween::Scale(o->gameObject(), {0, 0, 0}, 0.2f);
            o->DestorySelf(true, 2);
        }
        co_await eng::Wait(ringDelay);
    }
    StartRoutine(RunningOver(0.3f));
}

eng::Routine ColorBombManager::RunningOver(float delay) {
    co_await eng::Wait(delay);
    FinishTurn();
}

void ColorBombManager::FinishTurn() {
    if (!turnPending_) return;
    turnPending_ = false;
    if (auto* bm = turnManager_.Get()) bm->FinishRunning(InstanceID);
}

void ColorBombManager::OnDestroy() {
    powerFull_.Disconnect();
    FinishTurn();
}
