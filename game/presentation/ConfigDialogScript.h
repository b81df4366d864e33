#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "game/presentation/BattleTypes.h"

// The battle settings dialog. For now it opens with its title and closes
// with its one button; quitting and restarting come with the dialogs.
class ConfigDialogScript : public eng::Component {
public:
    eng::Ref<eng::Button> btnClose;

    void Init(std::function<void()> closeAction);
    void Close();
    void Fields(eng::FieldIO& io) override;

private:
    std::function<void()> closeAction_;
};
