/*
 * Turns a named animation event into a one-shot sound on the slime's object.
 */
#include "game/inhabitants/enemies/SlimSoundScript.h"

#include "engine/core/ComponentRegistry.h"
#include "game/common/ObjectAudioHelper.h"

LIUYAN_COMPONENT(SlimSoundScript)

void SlimSoundScript::PlayFootClip() { ObjectAudioHelper::PlayClipOneShot(gameObject(), slimFootClip); }

// The name must match exactly; other events are ignored.
void SlimSoundScript::OnAnimationEvent(const std::string& name) {
    if (name == "PlayFootClip") PlayFootClip();
}
