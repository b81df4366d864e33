#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/BattleConfigBase.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The battle's dialog: continue, quit or restart (each of the two behind a
// confirmation), and the game's settings.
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
    eng::Ref<eng::Button> btnsettings;
    // Closes the dialog, as the close button does: back to the battle.
    eng::Ref<eng::Button> btncontinue;
    std::int32_t cmd = QuitCmd;
    std::function<void()> CloseAction;

    void Init(std::function<void()> closeAction) override;
    void Quit();
    void Restart();
    void Cancel();
    void Confirm();
    void Close();
    void OpenSettings();

    void Fields(eng::FieldIO& io) override;

private:
    void AskConfirm(std::int32_t command, const std::string& info);
    // Hooks the buttons once the first panel has unfolded.
    void WireButtons();
    bool closing_ = false;
};
