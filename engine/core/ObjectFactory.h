#pragma once
#include <functional>
#include <memory>
#include <string>

namespace eng {

class GameObject;
class Template;

// What only the asset readers can make, asked for by core: copies of
// templates and of live objects, and the objects of a scene file. The readers
// (engine/assets) install the one implementation while the program starts, so
// core never includes them.
class ObjectFactory {
public:
    virtual ~ObjectFactory() = default;
    // A fresh copy of a compiled template, not yet in any scene.
    virtual std::unique_ptr<GameObject> Copy(const Template& tpl) const = 0;
    // A fresh copy of a live object tree, not yet in any scene.
    virtual std::unique_ptr<GameObject> Copy(const GameObject& original) const = 0;
    // Builds the objects of the scene file "Scenes/<name>" in order, handing
    // each to `place` before the next is read; throws ContentError.
    virtual void BuildScene(const std::string& name,
                            const std::function<void(std::unique_ptr<GameObject>)>& place) const = 0;

    static void Install(const ObjectFactory& factory);
    // The installed factory; throws std::logic_error when there is none.
    static const ObjectFactory& Installed();
};

}  // namespace eng
