/*
 * Models a scene as a tree of named objects that own their children and components, and ties
 * component types to names so that data can create and refer to them. A detached object has a null
 * scene_, and its components sleep until it is inserted. The LIUYAN_COMPONENT macros fill the
 * registry during static initialization. References in templates are read in two steps: FieldCodec
 * queues a fixup, and the slot is filled when the fixups run, so a field may point at an object
 * not yet built.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;
class Template;

// Pointers handed out don't own. They stay valid when the tree moves to another scene, because the
// vectors hold unique_ptrs and the objects themselves never move in memory.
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

    template <class T>
    static std::string TypeNameOf();

private:
    friend class Transform;
    friend class Scene;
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

// Components register their type names once, in their .cpp:
//   LIUYAN_COMPONENT(SpriteRenderer)
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();
    static void Register(const std::string& name, Factory f, const std::type_info& type);
    static std::unique_ptr<Component> Create(const std::string& name);
    // Null when unknown.
    static Factory FactoryOf(const std::string& name);
    static std::string NameOf(const std::type_info& type);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    // A base class by name (LIUYAN_COMPONENT_BASE), so that a check can name a
    // family of components without including its header.
    using IsA = bool (*)(const Component&);
    static void RegisterBase(const std::string& name, IsA test);
    // Null when no base has that name.
    static IsA BaseTest(const std::string& name);
};

// The fallback is typeid's own name, which differs between compilers and is no key for
// ComponentRegistry::Create.
template <class T>
std::string GameObject::TypeNameOf() {
    auto n = ComponentRegistry::NameOf(typeid(T));
    return n.empty() ? std::string(typeid(T).name()) : n;
}

// Registers as a side effect of initializing a constant. NS carries its own trailing "::", as in
// (game::, Door), which registers under "Door" alone, so equal names in two namespaces share one
// entry. The lambda captures nothing, which lets it convert to the plain function pointer Factory.
#define LIUYAN_COMPONENT_NS(NS, T)                                                                             \
    namespace {                                                                                                \
    const bool liuyan_registered_##T = [] {                                                                    \
        ::eng::ComponentRegistry::Register(                                                                    \
            #T, []() -> std::unique_ptr<::eng::Component> { return std::make_unique<NS T>(); }, typeid(NS T)); \
        return true;                                                                                           \
    }();                                                                                                       \
    }
#define LIUYAN_COMPONENT(T) LIUYAN_COMPONENT_NS(, T)
// A base class's name, in its .cpp: LIUYAN_COMPONENT_BASE(EquipmentBase)
#define LIUYAN_COMPONENT_BASE(T)                                                                  \
    namespace {                                                                                   \
    const bool liuyan_registered_base_##T = [] {                                                  \
        ::eng::ComponentRegistry::RegisterBase(                                                   \
            #T, [](const ::eng::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }); \
        return true;                                                                              \
    }();                                                                                          \
    }

// A reference to an object inside the same template, written as its child path
// ("" or "." for the root itself).
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    // Looks up no target on the spot; a fixup fills the slot later. v must therefore stay at its
    // address until the fixups have run.
    static void Read(const nlohmann::json& j, Ref<T>& v, LoadContext& ctx, const std::string& f) {
        if (j.is_null()) {
            v.Reset();
            return;
        }
        if (ctx.objects && j.is_array()) {
            // A compiled template's copy: [object, component] positions.
            const std::vector<GameObject*>* objects = ctx.objects;
            // For [3, 1] the target is component 1 of object 3; Write gives an object reference -1
            // as its second number.
            int at = j[0].get<int>(), comp = j[1].get<int>();
            Ref<T>* slot = &v;
            // The object list is captured as a pointer and indexed when the fixup runs, so it may
            // still grow until then but has to outlive the fixup.
            ctx.fixups.push_back([slot, objects, at, comp]() {
                GameObject* g = (*objects)[static_cast<size_t>(at)];
                if constexpr (std::is_same_v<T, GameObject>) {
                    (void)comp;  // an object reference names no component
                    *slot = Ref<T>(g);
                } else
                    *slot = Ref<T>(dynamic_cast<T*>(g->Components()[static_cast<size_t>(comp)].get()));
            });
            return;
        }
        if (!j.is_string()) ctx.Fail(f, "expected a child path");
        std::string path = j.get<std::string>();
        GameObject* root = ctx.root;
        // Only the place, never the pending fixups: copying those nests them.
        LoadContext where;
        where.file = ctx.file;
        where.objectPath = ctx.objectPath;
        where.component = ctx.component;
        Ref<T>* slot = &v;
        // Captures copies of the path, place and field name, as ctx may have moved on to another
        // field by then.
        ctx.fixups.push_back([slot, path, root, where, f]() {
            // A null root gives null for any path and leads to Fail, which must not return, as g
            // is used next.
            GameObject* g = (path.empty() || path == ".") ? root : (root ? root->Find(path) : nullptr);
            if (!g) where.Fail(f, "no child '" + path + "'");
            if constexpr (std::is_same_v<T, GameObject>) {
                *slot = Ref<T>(g);
            } else {
                // A path names just an object, so with two components of type T the first live one
                // is taken.
                T* c = g->GetComponent<T>();
                if (!c) where.Fail(f, "child '" + path + "' has no such component");
                *slot = Ref<T>(c);
            }
        });
    }
    // Mirrors Read: positions when ctx.positionOf is set, otherwise a path. A target outside the
    // template becomes null in both forms.
    static void Write(nlohmann::json& j, const Ref<T>& v, LoadContext& ctx) {
        T* t = v.Get();
        if (!t || !ctx.root) {
            j = nullptr;
            return;
        }
        const GameObject* g;
        if constexpr (std::is_same_v<T, GameObject>)
            g = t;
        else
            g = t->gameObject();
        if (ctx.positionOf) {
            auto it = ctx.positionOf->find(g);
            if (it == ctx.positionOf->end()) {
                j = nullptr;
                return;
            }
            // Stays -1 for an object reference. A component is matched by address, so a second one
            // of the same type keeps its own index.
            int comp = -1;
            if constexpr (!std::is_same_v<T, GameObject>) {
                auto& comps = g->Components();
                for (size_t i = 0; i < comps.size(); ++i)
                    if (comps[i].get() == t) comp = static_cast<int>(i);
            }
            j = nlohmann::json::array({it->second, comp});
            return;
        }
        // Handled apart because PathFrom gives "" for the root as well as for an object outside
        // it, and "" is written as null below.
        if (g == ctx.root) {
            j = ".";
            return;
        }
        std::string p = g->PathFrom(ctx.root);
        if (p.empty())
            j = nullptr;
        else
            j = p;
    }
};

}  // namespace eng
