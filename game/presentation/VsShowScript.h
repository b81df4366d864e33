#pragma once
#include "engine/core/Component.h"

// The duel banner. For now it holds the two pictures for the banner's time;
// the show itself comes with the banners.
class VsShowScript : public eng::Component {
public:
    // Seconds the refill waits.
    float Init(eng::GameObject* one, eng::GameObject* other);
};
