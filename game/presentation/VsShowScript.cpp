#include "game/presentation/VsShowScript.h"

#include "engine/core/GameObject.h"

float VsShowScript::Init(eng::GameObject* one, eng::GameObject* other) {
    constexpr float kShowTime = 4.5f;
    // The pictures are ours to dispose of once the banner is over.
    for (auto* g : {one, other})
        if (g) eng::GameObject::Destroy(g, kShowTime);
    eng::GameObject::Destroy(gameObject(), kShowTime);
    return kShowTime;
}

LIUYAN_COMPONENT(VsShowScript)
