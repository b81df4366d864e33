#pragma once
#include <memory>
#include <string>
#include <vector>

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
};

}  // namespace eng
