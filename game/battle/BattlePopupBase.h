#pragma once
#include <functional>

#include "engine/core/Component.h"

class BattleManager;

// The screens the battle opens from its templates: the two result screens
// and the pause dialog. They belong to the layers above the battle.
class BattleResultBase : public eng::Component {
public:
    virtual void Init(BattleManager* battleManager) = 0;
};

class BattleConfigBase : public eng::Component {
public:
    // `closeAction` runs when the dialog closes without leaving the battle.
    virtual void Init(std::function<void()> closeAction) = 0;
};
