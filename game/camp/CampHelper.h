#pragma once
#include <cstdint>
#include <string>

namespace eng {
class GameObject;
}
class PlayerItemModel;

// Small pieces the camp screens share.
class CampHelper {
public:
    // The first held item, in list order, whose template has this key (the
    // type is not compared); null when none is held.
    static PlayerItemModel* FindHeld(const std::string& key);
    // Its count, or 0 when none is held.
    static std::int32_t HeldNum(const std::string& key);
    // Dialogs unfold vertically from 0 to 1 over 0.3 s.
    static void OpenScale(eng::GameObject* dialog);

    static constexpr float OpenTime = 0.3f;
    static constexpr float CloseTime = 0.1f;
};
