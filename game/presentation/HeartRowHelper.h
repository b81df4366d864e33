#pragma once
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"

class PlayerHeartScript;

namespace eng {
class UIRect;
}

// The player's heart row, drawn the same on the stage map, in the camp and in
// the cabin.
class HeartRowHelper {
public:
    // Replaces the container's children with HPMax hearts, the first HP full;
    // the row is (HPMax x 80 + 70) by 240, hearts at 0.7 below 6 and 0.6 from
    // 6 on. `hearts` gets one entry per heart (null for a template without
    // heart script).
    static void Layout(eng::UIRect* container, const eng::TemplateRef<PlayerHeartScript>& heartPrefab,
                       std::vector<eng::Ref<PlayerHeartScript>>& hearts);
};
