/*
 * Shows a barrel's reaction to damage already dealt. PlayWoundAnimation picks one of two timed
 * routines from the attack result: a brief hit pose that resets itself, or the breaking sequence.
 */
#include "game/inhabitants/nature/BarrelManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/ObjectAudioHelper.h"

LIUYAN_COMPONENT(BarrelManager)

void BarrelManager::Fields(eng::FieldIO& io) {
    NatureBase::Fields(io);
    io("selfAnimator", selfAnimator)("broken", broken)("brokenAnimator", brokenAnimator)("HitAudio", HitAudio)(
        "DestoryAudio", DestoryAudio);
}

// Both parts stay off until setDestory turns them on, the object first and its animator after the
// pause.
void BarrelManager::Init() {
    if (auto* b = broken.Get()) b->SetActive(false);
    if (auto* a = brokenAnimator.Get()) a->SetEnabled(false);
}

void BarrelManager::PlayWoundAnimation(const AttackResult& ar) {
    // Returns early so that a killing hit starts neither the pose nor its reset.
    if (ar.IsDead) {
        StartRoutine(setDestory());
        return;
    }
    if (auto* a = selfAnimator.Get()) a->SetBool("Hit", true);
    ObjectAudioHelper::PlayClipOneShot(gameObject(), HitAudio);
    StartRoutine(setIdle(0.25f));
}

eng::Routine BarrelManager::setIdle(float delay) {
    co_await eng::Wait(delay);
    if (auto* a = selfAnimator.Get()) a->SetBool("Hit", false);
}

// The hit sound and the broken object come at once. After 0.3 s the breaking sound plays, the
// whole barrel's sprite disappears and the broken animator starts.
eng::Routine BarrelManager::setDestory() {
    if (auto* b = broken.Get()) b->SetActive(true);
    ObjectAudioHelper::PlayClipOneShot(gameObject(), HitAudio);
    co_await eng::Wait(0.3f);
    ObjectAudioHelper::PlayClipOneShot(gameObject(), DestoryAudio);
    if (auto* s = ShowSprite()) s->SetEnabled(false);
    if (auto* a = brokenAnimator.Get()) a->SetEnabled(true);
}
