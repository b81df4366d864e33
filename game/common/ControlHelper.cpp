/*
 * Answers input questions straight from the engine's current touch and mouse state and stores
 * nothing between calls. The down, hold and up queries check the touch count before they read the
 * first touch.
 */
#include "game/common/ControlHelper.h"

#include "engine/input/Input.h"

eng::Vec3 ControlHelper::TouchPosition() {
    auto p = eng::Input::GetTouch(0).position;
    return {p.x, p.y, 0};
}

bool ControlHelper::TouchDown() {
    return eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Began;
}

bool ControlHelper::TouchHold() {
    if (eng::Input::touchCount() == 0) return false;
    auto ph = eng::Input::GetTouch(0).phase;
    // Began counts as held, so TouchDown and TouchHold are both true when a touch starts.
    return ph == eng::TouchPhase::Began || ph == eng::TouchPhase::Moved || ph == eng::TouchPhase::Stationary;
}

bool ControlHelper::TouchUp() {
    return eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Ended;
}

bool ControlHelper::RightClick() { return eng::Input::GetMouseButtonDown(1); }
