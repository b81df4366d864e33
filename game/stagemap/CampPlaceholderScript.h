#pragma once
#include "engine/core/Component.h"

namespace eng {
class Button;
}

// Stands in for the camp until it is built: only its back button, which
// returns to the stage map.
class CampPlaceholderScript : public eng::Component {
public:
    eng::Ref<eng::Button> btnBack;
    bool CanOperat = true;

    void Start() override;
    void Back();

    void Fields(eng::FieldIO& io) override;

private:
    bool wired_ = false;
};
