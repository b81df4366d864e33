/*
 * Builds the scenes that tests draw: each helper creates an object, places or sizes it, and
 * returns a pointer to it or to its main component.
 */
#include "tests/engine/render/RenderFixture.h"

#include "engine/core/GameObject.h"

eng::Camera* RenderFixture::MakeCamera(eng::Vec3 at) {
    auto* g = eng::GameObject::Create("Main Camera");
    g->tag = "MainCamera";
    g->transform().SetPosition(at);
    return g->AddComponent<eng::Camera>();
}

eng::Canvas* RenderFixture::MakeCanvas(const std::string& name) {
    auto* g = eng::GameObject::Create(name);
    auto* r = g->AddComponent<eng::UIRect>();
    r->size = {1080, 1920};
    return g->AddComponent<eng::Canvas>();
}

eng::GameObject* RenderFixture::MakeRect(const std::string& name, eng::GameObject* parent, eng::Vec2 pos,
                                         eng::Vec2 size) {
    auto* g = eng::GameObject::Create(name, parent);
    // Local coordinates count from the parent, so nested rects move with it.
    g->transform().SetLocalPosition({pos.x, pos.y, 0});
    g->AddComponent<eng::UIRect>()->size = size;
    return g;
}
