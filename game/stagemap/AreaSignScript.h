#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

class StageCameraScript;
class StageGateBase;

namespace eng {
class Button;
class Text;
}  // namespace eng

// The plate at the top right of the map while every gate of an area lies
// above the view: it names the area and points up; a tap scrolls up to the
// area's first gate. It goes as soon as that gate comes into view. It stands
// where no gate passes, so it never hides one.
class AreaSignScript : public eng::Component {
public:
    // How far under the view's top (world units) the first gate must be to count as in view.
    static constexpr float InViewMargin = 16;
    static constexpr float ScrollSeconds = 0.8f;

    eng::Ref<eng::Text> nameTxt;
    eng::Ref<eng::Button> btnSign;
    // Found in the scene when unset.
    eng::Ref<StageCameraScript> CameraManager;

    void Start() override;
    void Update() override;
    // The nearest area whose every gate is above the view (0 for none).
    int AreaAbove() const;
    // The area's name on the map ("" for an area without one).
    static std::string AreaName(int area);
    // Scrolls up to the first gate of the area the sign names.
    void ShowArea();

    void Fields(eng::FieldIO& io) override;

private:
    void Refresh();
    // The lowest gate of each named area, found at start (the gates move together).
    std::vector<eng::Ref<StageGateBase>> firsts_;
    int shown_ = -1;
};
