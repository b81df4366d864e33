#pragma once
#include "engine/core/Component.h"
#include "game/presentation/BattleTypes.h"

// The win screen. For now it only shows its title; rewards and the way back
// to the stage map come with the result screens.
class WinResultScript : public eng::Component {
public:
    eng::Ref<eng::Text> title;

    void Init(BattleManager* battleManager);
    void Fields(eng::FieldIO& io) override;
};
