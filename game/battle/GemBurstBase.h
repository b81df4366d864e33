#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The burst a gem makes when collected: started by the board from a
// template; the picture belongs to the presentation, which implements this.
class GemBurstBase : public eng::Component {
public:
    enum class Step : std::int32_t { Small = 0, Middle = 1, Big = 2 };
    virtual void Init(Step _step, const eng::Color& colorMax, const eng::Color& colorMin) = 0;
    // Seconds.
    virtual float Play() = 0;
};
