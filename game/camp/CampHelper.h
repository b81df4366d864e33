#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"

class PlayerHeartScript;
class PlayerItemModel;

namespace eng {
class UIRect;
}

// Small pieces the camp screens share.
class CampHelper {
public:
    // The first held item, in list order, whose template has this key (the
    // type is not compared); null when none is held.
    static PlayerItemModel* FindHeld(const std::string& key);
    // Its count, or 0 when none is held.
    static std::int32_t HeldNum(const std::string& key);
    // The heart row of the map: HPMax hearts, the first HP full, the row
    // (HPMax x 80 + 70) by 240, hearts at 0.7 below 6 and 0.6 from 6 on.
    static void LayoutHearts(eng::UIRect* container, const eng::TemplateRef& heartPrefab,
                             std::vector<eng::Ref<PlayerHeartScript>>& hearts);
    // Dialogs unfold vertically from 0 to 1 over 0.3 s.
    static void OpenScale(eng::GameObject* dialog);

    static constexpr float OpenTime = 0.3f;
    static constexpr float CloseTime = 0.1f;
};
