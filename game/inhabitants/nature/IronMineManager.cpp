/*
 * Registers iron ore and plays its particles and sound on each hit, leaving hit points and damage
 * to NatureBase.
 */
#include "game/inhabitants/nature/IronMineManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AnimationHelper.h"
#include "game/common/ObjectAudioHelper.h"

LIUYAN_COMPONENT(IronMineManager)

void IronMineManager::Fields(eng::FieldIO& io) {
    NatureBase::Fields(io);
    io("HitAudio", HitAudio)("ps", ps);
}

void IronMineManager::PlayWoundAnimation(const AttackResult& ar) {
    if (auto* p = ps.Get()) p->Play();
    ObjectAudioHelper::PlayClipOneShot(gameObject(), HitAudio);
    // IsDead comes with the hit's result, so the sprite stays visible until the hit that takes the
    // last hit points.
    if (ar.IsDead) AnimationHelper::Hide(ShowSprite(), 0.3f, 0);
}
