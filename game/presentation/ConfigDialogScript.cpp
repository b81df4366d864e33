#include "game/presentation/ConfigDialogScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void ConfigDialogScript::Init(std::function<void()> closeAction) {
    closeAction_ = std::move(closeAction);
    if (auto* b = btnClose.Get()) {
        eng::Ref<ConfigDialogScript> self(this);
        b->AddListener([self] {
            if (self) self->Close();
        });
    }
}

void ConfigDialogScript::Close() {
    if (closeAction_) std::exchange(closeAction_, nullptr)();
    eng::GameObject::Destroy(gameObject());
}

void ConfigDialogScript::Fields(eng::FieldIO& io) { io("btnClose", btnClose); }

LIUYAN_COMPONENT(ConfigDialogScript)
