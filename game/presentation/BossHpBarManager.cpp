/*
 * Draws a health bar in two layers: the front one jumps to each new width at once, and the back
 * one shrinks after it in FixedUpdate. Init measures the full width from the front bar as laid
 * out, and setRate scales that width.
 */
#include "game/presentation/BossHpBarManager.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

void BossHpBarManager::Init(const std::vector<std::int32_t>& totalPower) {
    ProgressBarBase::Init(totalPower);
    if (auto* bar = hpBar.Get()) {
        maxLen = currentBarLen = currentBackLen = bar->size.x;
        height = bar->size.y;
    }
}

void BossHpBarManager::SetIcon(const std::shared_ptr<const eng::Sprite>& _icon) {
    if (auto* i = icon.Get()) i->SetSprite(_icon);
}

void BossHpBarManager::setRate(float rate) {
    currentBarLen = maxLen * rate;
    if (auto* bar = hpBar.Get()) bar->SetSize({currentBarLen, height});
}

void BossHpBarManager::SetCount(const std::string& text) {
    if (auto* t = countText.Get(); t && t->text != text) t->SetText(text);
}

std::string BossHpBarManager::CountText() const {
    auto* t = countText.Get();
    return t ? t->text : std::string();
}

void BossHpBarManager::FixedUpdate() {
    if (std::fabs(currentBarLen - currentBackLen) < 0.1f) return;
    // A drop from 200 to 100 takes 50 steps of 2 units, and max stops the last one from
    // overshooting. A rise snaps the back bar up at once.
    if (currentBarLen < currentBackLen)
        currentBackLen = std::max(currentBackLen - 2, currentBarLen);
    else
        currentBackLen = currentBarLen;
    if (auto* back = hpBack.Get()) back->SetSize({currentBackLen, height});
}

void BossHpBarManager::Fields(eng::FieldIO& io) {
    io("countText", countText);
    io("icon", icon)("hpBar", hpBar)("hpBack", hpBack)("maxLen", maxLen)("currentBarLen", currentBarLen)(
        "currentBackLen", currentBackLen)("height", height);
}

LIUYAN_COMPONENT(BossHpBarManager)
