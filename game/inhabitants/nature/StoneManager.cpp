/*
 * Registers the stone, also under the iron ore's name, and plays its particles and sound on each
 * hit; hit points and damage stay with NatureBase.
 */
#include "game/inhabitants/nature/StoneManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AnimationHelper.h"
#include "game/common/ObjectAudioHelper.h"

LIUYAN_COMPONENT(StoneManager)
// Iron ore shows its hits as a stone does; its template drops iron.
LIUYAN_COMPONENT_ALIAS(StoneManager, IronMineManager)

void StoneManager::Fields(eng::FieldIO& io) {
    NatureBase::Fields(io);
    io("HitAudio", HitAudio)("ps", ps);
}

void StoneManager::PlayWoundAnimation(const AttackResult& ar) {
    if (auto* p = ps.Get()) p->Play();
    ObjectAudioHelper::PlayClipOneShot(gameObject(), HitAudio);
    // The inherited WoundAnimationFinished returns true straight away, so it does not wait for
    // this 0.3 s fade.
    if (ar.IsDead) AnimationHelper::Hide(ShowSprite(), 0.3f, 0);
}
