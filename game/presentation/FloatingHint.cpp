#include "game/presentation/FloatingHint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/common/UIAnimationHelper.h"

namespace {
constexpr const char* kName = "FloatingHint";
}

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
        eng::Component::Destroy(old);
    }
    auto* g = eng::GameObject::Create(kName, parent);
    auto* rect = g->AddComponent<eng::UIRect>();
    rect->SetSize({900, 200});
    auto* t = g->AddComponent<eng::Text>();
    t->fontSize = 42;
    t->color = eng::Color::White();
    t->outlineColor = eng::Color::FromBytes(0x2a, 0x1f, 0x3d);
    t->outlineWidth = 4;
    t->SetText(text);
    // Above the point, wholly on the screen.
    rect->SetScreenPosition({std::clamp(screen.x, 470.f, 610.f), std::clamp(screen.y + 170, 120.f, 1780.f)});
    UI::AnimationHelper::Hide(t, FadeTime, StandTime);
    eng::Component::Destroy(g, StandTime + FadeTime + 0.05f);
    return g;
}
