#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/BattlePopupBase.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The battle's settings dialog: quit or restart, each behind a confirmation.
class ConfigDialogScript : public BattleConfigBase {
public:
    // What Confirm does.
    enum Cmd : std::int32_t { QuitCmd = 0, RestartCmd = 1 };

    eng::Ref<eng::Image> mask;
    eng::Ref<eng::GameObject> ConfigDialog;
    eng::Ref<eng::GameObject> ConfirmDialog;
    eng::Ref<eng::Button> btnrestart;
    eng::Ref<eng::Button> btnquit;
    eng::Ref<eng::Button> btnclose;
    eng::Ref<eng::Text> confirmInfo;
    eng::Ref<eng::Button> btnconfirm;
    eng::Ref<eng::Button> btncancel;
    std::int32_t cmd = QuitCmd;
    std::function<void()> CloseAction;

    void Init(std::function<void()> closeAction) override;
    void Quit();
    void Restart();
    void Cancel();
    void Confirm();
    void Close();

    void Fields(eng::FieldIO& io) override;

private:
    void AskConfirm(std::int32_t command, const std::string& info);
    // Hooks the five buttons once the first panel has unfolded.
    void WireButtons();
    bool closing_ = false;
};
