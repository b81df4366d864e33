/*
 * Looks up objects and components by going through the scene's roots in order and handing the rest
 * of each search to the root's own subtree.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

GameObject* Scene::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    // The first live root with the right name settles it: for "A/B", a later root A is not tried
    // when the first has no B.
    for (auto& r : roots_)
        if (r->name == head && r->Alive())
            return slash == std::string::npos ? r.get() : r->Find(path.substr(slash + 1));
    return nullptr;
}

void* Scene::FindComponent(detail::ComponentCast cast, bool includeInactive) const {
    for (auto& r : roots_)
        if (void* t = detail::FindComponentInChildren(r.get(), cast, includeInactive)) return t;
    return nullptr;
}

void Scene::FindComponents(detail::ComponentCast cast, bool includeInactive, detail::ComponentSink add,
                           void* sink) const {
    for (auto& r : roots_) detail::FindComponentsInChildren(r.get(), cast, includeInactive, add, sink);
}

}  // namespace eng
