/*
 * Shows one heart as full or empty by swapping its sprite. Init and Refresh do the same work, and
 * the shield flag has no effect on the picture.
 */
#include "game/presentation/PlayerHeartScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Image.h"

void PlayerHeartScript::Init(bool hasHP, bool hasShield) { Refresh(hasHP, hasShield); }

void PlayerHeartScript::Refresh(bool hasHP, bool /*hasShield*/) {
    full_ = hasHP;
    if (auto* img = image.Get()) img->SetSprite(hasHP ? heart : emptyHeart);
}

void PlayerHeartScript::Fields(eng::FieldIO& io) { io("image", image)("heart", heart)("emptyHeart", emptyHeart); }

LIUYAN_COMPONENT(PlayerHeartScript)
