#pragma once
#include "engine/core/Component.h"

class BattleManager;

// A result screen the battle opens from its template (won or lost); it
// belongs to the layers above the battle.
class BattleResultBase : public eng::Component {
public:
    virtual void Init(BattleManager* battleManager) = 0;
};
