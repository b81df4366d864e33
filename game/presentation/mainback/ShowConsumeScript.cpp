/*
 * Fills in a spent material's picture and amount, then lets two tweens unfold and fold the pop-up
 * before it destroys itself.
 */
#include "game/presentation/mainback/ShowConsumeScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ShowConsumeScript::Init(const std::string& iconPath, std::int32_t num) {
    if (icon) icon->SetSprite(iconPath);
    if (text) text->text = "- " + std::to_string(num);

    auto* self = gameObject();
    self->transform().SetLocalScale({1, 0, 0});
    eng::Tween::Scale(self, {1, 1, 1}, 0.3f).SetEase(eng::EaseType::OutBack);
    // Both tweens are created now, so the delay counts from Init: open at 0.3 seconds, folding
    // from 2.5, hidden at 2.65 and destroyed 0.1 later.
    eng::Tween::Scale(self, {1, 0, 0}, 0.15f).SetDelay(2.5f).OnComplete([self] {
        self->SetActive(false);
        Destroy(self, 0.1f);
    });
}

void ShowConsumeScript::Fields(eng::FieldIO& io) {
    io("icon", icon);
    io("text", text);
}

LIUYAN_COMPONENT(ShowConsumeScript)
