#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The speech bubble a stage script opens; it belongs to the presentation
// above the stages, which implements this.
class DialogBase : public eng::Component {
public:
    // `pos` is the world point the bubble stands at (its tail points there).
    virtual void Init(eng::Vec3 pos, std::vector<std::string> contents, std::function<void()> finishAction) = 0;
};
