#pragma once
#include <functional>

#include "engine/core/Component.h"

// The pause dialog the battle opens from its template; it belongs to the
// layers above the battle.
class BattleConfigBase : public eng::Component {
public:
    // `closeAction` runs when the dialog closes without leaving the battle.
    virtual void Init(std::function<void()> closeAction) = 0;
};
