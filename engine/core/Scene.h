#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RenderSet.h"

namespace eng {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    GameObject* Find(const std::string& path) const;
    // The first live T below the roots, each root's GetComponentInChildren
    // in turn; inactive objects only when asked.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return static_cast<T*>(FindComponent(&detail::CastTo<T>, includeInactive));
    }
    // Every live T below the roots, in the same order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        FindComponents(&detail::CastTo<T>, includeInactive, &detail::AddTo<T>, &out);
        return out;
    }
    // What this scene draws, in hierarchy order.
    RenderSet& Renders() { return renders_; }

private:
    friend class GameObject;
    friend class Component;
    friend class World;
    friend class Transform;
    std::string name_;
    // Before the roots: their components leave it as they are freed.
    RenderSet renders_;
    std::vector<std::unique_ptr<GameObject>> roots_;

    void* FindComponent(detail::ComponentCast cast, bool includeInactive) const;
    void FindComponents(detail::ComponentCast cast, bool includeInactive, detail::ComponentSink add, void* sink) const;
};

}  // namespace eng
