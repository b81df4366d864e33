#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

// The start screen: signs the player in, loads the game state, starts the
// menu music and shows the start button, which asks the play-time
// compliance service before entering the stage map.
class LogoManager : public eng::Component {
public:
    // Scene setting, copied into the game state after sign-in.
    bool DevelopVersion = false;
    eng::Ref<eng::Button> btnStart;
    eng::Ref<eng::Text> errorMsg;
    std::string openID;
    // Kept in memory only.
    std::string at;

    static constexpr const char* ComplianceFailedText = "防沉迷认证或未成年人认证失败，请重试";

    void Start() override;
    void Fields(eng::FieldIO& io) override;

    // Start button: one compliance check per tap.
    void start();

private:
    eng::Routine StartUp();
    void OnComplianceResult(int code);
    void OnComplianceFailure();
    void ShowError();
};
