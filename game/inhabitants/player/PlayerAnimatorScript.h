#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// On the hero's figure: its animations switch the motion trail on and off.
class PlayerAnimatorScript : public eng::Component {
public:
    eng::Ref<eng::GameObject> trail;

    void Awake() override;
    void ShowTrail();
    void HideTrail();

    void Fields(eng::FieldIO& io) override;
};
