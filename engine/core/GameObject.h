#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;
class Template;

class GameObject : public Object {
public:
    // Makes a detached object, where components don't wake; Create puts one in a scene or under a
    // parent.
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // T needn't be registered. On an object active in a scene, Awake has already run when this
    // returns.
    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        Attach(std::move(c), TypeNameOf<T>());
        return raw;
    }
    // By registered type name; null when unknown.
    Component* AddComponent(const std::string& typeName);

    // T may be a base class or interface. The first match in order of attachment wins, and dead
    // components are passed over.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) out.push_back(t);
        return out;
    }
    // Depth first, this object before its children. Activity is tested at each level, so an
    // inactive object yields nothing without includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>(); t && (includeInactive || activeInHierarchy())) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Starts with this object itself and pays no heed to activity.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent())
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    GameObject* parent() const;
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    // Child by "a/b/c" path of names below this object.
    GameObject* Find(const std::string& path) const;
    // Path of names from `root` (exclusive) to this object, or "" if not below it.
    std::string PathFrom(const GameObject* root) const;
    // Full path from the scene root, for logs and dumps.
    std::string FullPath() const;

    // A new empty object, under `parent` or at the root of the active scene.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    // A live copy of a template (or of a live object), under `parent` or at the root.
    static GameObject* Instantiate(const Template& tpl, GameObject* parent = nullptr, bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr,
                                   bool worldPositionStays = false);
    // Deferred to the end of the frame (or `delay` seconds later).
    static void Destroy(GameObject* obj, float delay = 0);
    static void Destroy(Component* c);
    static void DestroyImmediate(GameObject* obj);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    static void DontDestroyOnLoad(GameObject* obj);

    // The registered name of a component type, else its C++ name.
    template <class T>
    static std::string TypeNameOf();
    static std::string TypeNameOf(const std::type_info& type);

private:
    friend class Transform;
    friend class Scene;
    friend class CopyPool;
    friend class World;
    friend class TemplateReader;
    friend class TemplateBuilder;
    void Attach(std::unique_ptr<Component> c, const std::string& typeName);
    static GameObject* Insert(std::unique_ptr<GameObject> tree, GameObject* parent, bool worldPositionStays);
    // An inactive object ends the walk, as all below it is inactive too.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    void SetSceneRecursive(Scene* s);
    // Awake/OnEnable or OnDisable down the hierarchy after an activity change.
    void PropagateActivity(bool nowActive);

    // Children point at this member through parent_, so the object has to stay at one address.
    Transform transform_;
    // The order counts: compiled references name a component by its index here.
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    // Null while detached. SetSceneRecursive keeps it the same throughout a tree.
    Scene* scene_ = nullptr;
    bool active_ = true;
    // While set, activity changes from above pass this subtree by.
    bool destroyQueued_ = false;
};

template <class T>
std::string GameObject::TypeNameOf() {
    return TypeNameOf(typeid(T));
}

}  // namespace eng
