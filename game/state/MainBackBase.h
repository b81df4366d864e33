#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

// The persistent background as the game state sees it: the state lies below
// the presentation, so it reaches the background through this.
class MainBackBase : public eng::Component {
public:
    // Shows a pop-up with the item's picture (resource path) and the count spent.
    virtual void ConsumeMaterial(const std::string& icon, std::int32_t num) = 0;
};
