#include "game/presentation/FloatingHint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIRect.h"
#include "game/common/UIAnimationHelper.h"

namespace {
constexpr const char* kName = "FloatingHint";
constexpr float kFontSize = 42, kWrap = 860;
// Room round the text on its plate, and the gap between the plate and the point.
constexpr float kPadX = 36, kPadY = 20, kGap = 90;

// The words' size without the font (a headless run before anything is drawn):
// Chinese characters a font size wide, other characters about half that.
eng::Vec2 Estimate(const std::string& text) {
    float widest = 0, width = 0;
    int lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            widest = std::max(widest, width);
            width = 0;
            ++lines;
        } else if ((c & 0xC0) != 0x80) {
            width += c >= 0xE0 ? kFontSize : kFontSize * 0.55f;
        }
    }
    widest = std::max(widest, width);
    return {std::min(widest, kWrap), lines * kFontSize * 1.3f};
}
}  // namespace

eng::GameObject* FloatingHint::Shown(eng::GameObject* parent) {
    if (!parent) return nullptr;
    for (auto& c : parent->Children())
        if (c->name == kName && c->activeSelf()) return c.get();
    return nullptr;
}

eng::GameObject* FloatingHint::Show(eng::GameObject* parent, eng::Vec2 screen, const std::string& text) {
    if (!parent || text.empty()) return nullptr;
    if (auto* old = Shown(parent)) {
        old->SetActive(false);
        eng::GameObject::Destroy(old);
    }
    // A dark plate under the words, so they read as a label of the thing
    // tapped and not as ink on whatever stands behind them.
    auto* g = eng::GameObject::Create(kName, parent);
    auto* rect = g->AddComponent<eng::UIRect>();
    auto* plate = g->AddComponent<eng::Image>();
    plate->SetSprite("Sprites/UI/DarkPlate");
    plate->raycastTarget = false;
    auto* line = eng::GameObject::Create("text", g);
    auto* lineRect = line->AddComponent<eng::UIRect>();
    auto* t = line->AddComponent<eng::Text>();
    t->fontSize = kFontSize;
    t->color = eng::Color::White();
    t->outlineColor = eng::Color::FromBytes(0x2a, 0x1f, 0x3d);
    t->outlineWidth = 4;
    t->SetText(text);
    eng::Vec2 words = eng::TextMetrics::Measure(text, kFontSize, kWrap);
    if (words.x <= 0 || words.y <= 0) words = Estimate(text);
    words = {std::min(words.x, kWrap) + 2 * t->outlineWidth, words.y + 2 * t->outlineWidth};
    lineRect->SetSize(words);
    const eng::Vec2 size{words.x + 2 * kPadX, words.y + 2 * kPadY};
    rect->SetSize(size);
    // Just above the point, wholly on the screen.
    const float halfX = size.x / 2, halfY = size.y / 2;
    rect->SetScreenPosition({std::clamp(screen.x, halfX + 10, 1070 - halfX),
                             std::clamp(screen.y + kGap + halfY, halfY + 10, 1910 - halfY)});
    UI::AnimationHelper::Hide(t, FadeTime, StandTime);
    UI::AnimationHelper::Hide(plate, FadeTime, StandTime);
    eng::GameObject::Destroy(g, StandTime + FadeTime + 0.05f);
    return g;
}
