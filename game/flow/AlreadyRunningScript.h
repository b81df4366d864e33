#pragma once
#include "engine/core/Component.h"

namespace eng {
class Button;
}

// The notice of a second copy on a data folder another copy holds: it shows
// its message, then closes by itself, or at once on its button, a key or a tap.
class AlreadyRunningScript : public eng::Component {
public:
    // How long the message stays when nothing is pressed.
    static constexpr double ShowSeconds = 6;
    // Presses this soon after it opens are taken for the start's own clicks.
    static constexpr double IgnorePressesFor = 0.5;
    static constexpr const char* SceneName = "AlreadyRunning";

    eng::Ref<eng::Button> btnClose;

    // Runs the engine's frames on the notice scene until it closes.
    static void Show();

    void Start() override;
    void Fields(eng::FieldIO& io) override;
};
