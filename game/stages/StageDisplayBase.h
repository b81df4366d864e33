#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/battle/ProgressBarBase.h"

namespace eng {
class Sprite;
}

// Displays the stage scripts drive. The displays belong to the presentation
// above the stages, which implements these.

// Rounds left before the boss comes.
class CountBarBase : public ProgressBarBase {
public:
    virtual void SetCD(int cd) = 0;
};

// The boss's hit points.
class BossHpBarBase : public ProgressBarBase {
public:
    virtual void SetIcon(const std::shared_ptr<const eng::Sprite>& _icon) = 0;
    virtual void setRate(float rate) = 0;
};

// The speech bubble.
class DialogBase : public eng::Component {
public:
    // `pos` is the world point the bubble stands at (its tail points there).
    virtual void Init(eng::Vec3 pos, std::vector<std::string> contents, std::function<void()> finishAction) = 0;
};
