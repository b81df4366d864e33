/*
 * Plays the slimFootClip sound on its own object when an animation event named PlayFootClip
 * arrives, ignoring other names.
 */
#include "game/inhabitants/enemies/BatSoundScript.h"

#include "engine/core/ComponentRegistry.h"
#include "game/common/ObjectAudioHelper.h"

LIUYAN_COMPONENT(BatSoundScript)

void BatSoundScript::PlayFootClip() { ObjectAudioHelper::PlayClipOneShot(gameObject(), slimFootClip); }

void BatSoundScript::OnAnimationEvent(const std::string& name) {
    if (name == "PlayFootClip") PlayFootClip();
}
