#pragma once
#include "engine/core/Component.h"
#include "game/presentation/BattleTypes.h"

// The lose screen. For now it only shows its title.
class LoseResultScript : public eng::Component {
public:
    eng::Ref<eng::Text> title;

    void Init(BattleManager* battleManager);
    void Fields(eng::FieldIO& io) override;
};
