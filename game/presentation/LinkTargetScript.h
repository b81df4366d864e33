#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/presentation/BattleTypes.h"

// The marker on the last linked object with the damage on offer.
class LinkTargetScript : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> sprite;
    eng::Ref<eng::Text> AttackNum;
    eng::Ref<eng::SpriteRenderer> attackNumIcon;
    bool isShowing = false;

    void Awake() override;
    void Show(eng::Vec3 pos, int damage);
    void Move(eng::Vec3 pos);
    void Hide();

    void Fields(eng::FieldIO& io) override;
};
