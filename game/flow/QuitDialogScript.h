#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

// The start screen's "quit the game?" question (Escape or the back key there).
class QuitDialogScript : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/Dialog/QuitDialog";

    eng::Ref<eng::Image> mask;
    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::Button> btnconfirm;
    eng::Ref<eng::Button> btncancel;

    // Opens it on `canvas`; null when one is open already.
    static QuitDialogScript* Open(eng::GameObject* canvas);
    static QuitDialogScript* Current();

    void Init();
    void Confirm();
    void Cancel();
    void Fields(eng::FieldIO& io) override;

private:
    bool closing_ = false;
};
