/*
 * Holds a heart's two sprites and remembers the last hasHP it was given, so ShowsFull can answer
 * even when no image is set.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/presentation/BattleTypes.h"

// One heart of the player's hit points.
class PlayerHeartScript : public eng::Component {
public:
    eng::Ref<eng::Image> image;
    eng::SpriteRef heart;
    eng::SpriteRef emptyHeart;

    void Init(bool hasHP, bool hasShield);
    void Refresh(bool hasHP, bool hasShield);
    bool ShowsFull() const { return full_; }

    void Fields(eng::FieldIO& io) override;

private:
    bool full_ = false;
};
