/*
 * Builds, searches and takes apart the object tree, in which a scene owns its root objects and
 * each object owns its children and components. New components come in through Attach and copied
 * trees through Insert; both wake components only once the object has a scene and is active in the
 * hierarchy. Later switches go through SetActive, which passes a real change down the tree.
 * Destroy only queues the object with World, while DestroyImmediate has World act at once.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <map>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectFactory.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace eng {

std::string GameObject::TypeNameOf(const std::type_info& type) {
    auto n = ComponentRegistry::NameOf(type);
    return n.empty() ? std::string(type.name()) : n;
}

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}
GameObject::~GameObject() {
    // Marked dead first, so a Ref to this object already reads null while its children and
    // components are being destroyed.
    MarkDead();
    // Children and components go first so their handles die with them.
    children_.clear();
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent())
        if (!g->active_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    // Comparing the state in the hierarchy before and after keeps callbacks to real changes.
    // Switching on a child under an inactive parent gives false and false: only the flag is
    // stored, and the child wakes when the parent is switched on.
    bool was = activeInHierarchy();
    active_ = active;
    bool now = activeInHierarchy();
    if (was != now) PropagateActivity(now);
}

void GameObject::PropagateActivity(bool nowActive) {
    if (!scene_) return;
    // Looped by index because a callback may add components, and the growing vector would
    // invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->Alive()) continue;
        if (nowActive) {
            if (!c->awoken_) {
                // Set before the call, so that an Awake which toggles its own object does not run
                // a second time.
                c->awoken_ = true;
                World::Instance().Track(c);
                c->Awake();
                // Awake may have turned this object or one above it off.
                if (!Alive() || !activeInHierarchy()) return;
            }
            if (c->enabled_ && !c->enabledCalled_) c->CallOnEnable();
        } else {
            if (c->enabledCalled_) c->CallOnDisable();
            // Stopped for disabled components as well; switching the object on again does not
            // restart this work here.
            Scheduler::Instance().StopOwnedBy(c);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* ch = children_[i].get();
        // A child that is itself off was already inactive in the hierarchy, so nothing changes for
        // it or for anything below it.
        if (ch->active_ && !ch->destroyQueued_) ch->PropagateActivity(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> c, const std::string& typeName) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->typeName_ = typeName;
    components_.push_back(std::move(c));
    // What lies below may now be drawn by this one.
    if (scene_ && raw->DrawsSubtree()) scene_->renders_.Invalidate();
    // Otherwise the component stays asleep until PropagateActivity reaches it, which is how the
    // parts of an unplaced tree wait for Insert.
    if (scene_ && activeInHierarchy()) {
        raw->awoken_ = true;
        World::Instance().Track(raw);
        raw->Awake();
        if (raw->Alive() && raw->enabled_ && !raw->enabledCalled_) raw->CallOnEnable();
    }
}

Component* GameObject::AddComponent(const std::string& typeName) {
    auto c = ComponentRegistry::Create(typeName);
    if (!c) return nullptr;
    Component* raw = c.get();
    Attach(std::move(c), typeName);
    return raw;
}

namespace detail {

void* FindComponent(const GameObject* g, ComponentCast cast) {
    if (!g) return nullptr;
    for (auto& c : g->Components())
        if (void* t = cast(*c); t && c->Alive()) return t;
    return nullptr;
}

// Depth first, an object before its children, so the nearest match along the first branch wins
// over a shallower one in a later branch.
void* FindComponentInChildren(const GameObject* g, ComponentCast cast, bool includeInactive) {
    if (!g) return nullptr;
    if (void* t = FindComponent(g, cast); t && (includeInactive || g->activeInHierarchy())) return t;
    for (auto& ch : g->Children())
        if (void* t = FindComponentInChildren(ch.get(), cast, includeInactive)) return t;
    return nullptr;
}

void* FindComponentInParent(const GameObject* g, ComponentCast cast) {
    for (; g; g = g->parent())
        if (void* t = FindComponent(g, cast)) return t;
    return nullptr;
}

void FindComponents(const GameObject* g, ComponentCast cast, ComponentSink add, void* sink) {
    if (!g) return;
    for (auto& c : g->Components())
        if (void* t = cast(*c); t && c->Alive()) add(sink, t);
}

void FindComponentsInChildren(const GameObject* g, ComponentCast cast, bool includeInactive, ComponentSink add,
                              void* sink) {
    // Everything below an inactive object is inactive too, so the whole branch can be dropped
    // here.
    if (!g || (!includeInactive && !g->activeInHierarchy())) return;
    FindComponents(g, cast, add, sink);
    for (auto& ch : g->Children()) FindComponentsInChildren(ch.get(), cast, includeInactive, add, sink);
}

GameObject* Instantiate(const Template& tpl, GameObject* parent, bool worldPositionStays) {
    return GameObject::Instantiate(tpl, parent, worldPositionStays);
}

}  // namespace detail

GameObject* GameObject::parent() const { return transform_.parent_ ? transform_.parent_->gameObject() : nullptr; }

// Empty parts are skipped, so "/a//b/" finds the same as "a/b" and an empty path returns this
// object. Inactive children are found as well. The first live child of a name is taken without
// going back: with two children "a", of which only the second holds "b", "a/b" gives null.
GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            const GameObject* next = nullptr;
            for (auto& ch : cur->children_)
                if (ch->name == part && ch->Alive()) {
                    next = ch.get();
                    break;
                }
            if (!next) return nullptr;
            cur = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::PathFrom(const GameObject* root) const {
    std::vector<const GameObject*> chain;
    for (const GameObject* g = this; g; g = g->parent()) {
        if (g == root) {
            std::string p;
            // The chain was gathered from the bottom up, so it is read backwards: for root/a/b it
            // holds b, a and yields "a/b". The root itself gives "".
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) p += (p.empty() ? "" : "/") + (*it)->name;
            return p;
        }
        chain.push_back(g);
    }
    return "";
}

std::string GameObject::FullPath() const {
    std::string p = name;
    for (const GameObject* g = parent(); g; g = g->parent()) p = g->name + "/" + p;
    return p;
}

void GameObject::SetSceneRecursive(Scene* s) {
    bool moved = scene_ != s;
    scene_ = s;
    if (moved)
        for (auto& c : components_) {
            // Only components already in a render set change sets; the others are left to join by
            // themselves.
            if (!c->renderSet_) continue;
            c->LeaveRenderSet();
            if (!s) continue;
            c->renderSet_ = &s->renders_;
            c->renderSet_->Add(c.get());
        }
    for (auto& ch : children_) ch->SetSceneRecursive(s);
}

// No activation step is needed, since a new object has no components yet; Attach wakes those added
// later. Without a parent there must be an active scene.
GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(name);
    GameObject* raw = obj.get();
    if (parent) {
        raw->transform_.parent_ = &parent->transform();
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(obj));
    } else {
        Scene* s = World::ActiveScene();
        raw->scene_ = s;
        s->roots_.push_back(std::move(obj));
    }
    return raw;
}

GameObject* GameObject::Insert(std::unique_ptr<GameObject> tree, GameObject* parent, bool worldPositionStays) {
    GameObject* raw = tree.get();
    // Read while the tree has no parent, when its local values are also its world values;
    // worldPositionStays puts them back after the parent is set.
    Vec3 lp = raw->transform_.localPosition_;
    float lr = raw->transform_.localRotation_;
    Vec3 ls = raw->transform_.localScale_;
    Scene* scene;
    if (parent) {
        raw->transform_.parent_ = &parent->transform();
        scene = parent->scene_;
        parent->children_.push_back(std::move(tree));
    } else {
        scene = World::ActiveScene();
        scene->roots_.push_back(std::move(tree));
    }
    raw->SetSceneRecursive(scene);
    if (worldPositionStays && parent) {
        raw->transform_.SetPosition(lp);
        raw->transform_.SetRotation(lr);
        Vec3 ps = parent->transform().lossyScale();
        auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
        // Dividing by the parent's world scale cancels it out: a scale of 2 under a parent scaled
        // by 4 becomes 0.5. An axis the parent flattens to 0 gives 0 instead of a division by
        // zero.
        raw->transform_.localScale_ = {div(ls.x, ps.x), div(ls.y, ps.y), div(ls.z, ps.z)};
    }
    // Comes last, so that Awake and OnEnable already see the final scene, parent and position.
    if (scene && raw->activeInHierarchy()) raw->PropagateActivity(true);
    return raw;
}

GameObject* GameObject::Instantiate(const Template& tpl, GameObject* parent, bool worldPositionStays) {
    return Insert(ObjectFactory::Installed().Copy(tpl), parent, worldPositionStays);
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    return Insert(ObjectFactory::Installed().Copy(original), parent, worldPositionStays);
}

void GameObject::Destroy(GameObject* obj, float delay) {
    if (!obj || !obj->Alive()) return;
    // A negative delay counts as none; a delay of 2 at time 10 falls due at 12. Until World
    // carries it out, the object stays alive and can still be found.
    World::Instance().QueueDestroy(obj, Scheduler::Now() + std::max(0.f, delay));
}
void GameObject::Destroy(Component* c) {
    if (c && c->Alive()) World::Instance().QueueDestroy(c);
}
void GameObject::DestroyImmediate(GameObject* obj) {
    if (obj && obj->Alive()) World::Instance().DestroyNow(obj);
}

namespace {
void CollectTagged(const std::vector<std::unique_ptr<GameObject>>& v, const std::string& tag,
                   std::vector<GameObject*>& out) {
    for (auto& g : v) {
        if (!g->Alive()) continue;
        if (g->tag == tag && g->activeInHierarchy()) out.push_back(g.get());
        CollectTagged(g->Children(), tag, out);
    }
}
}  // namespace

// Persistent objects come first, so FindWithTag prefers them to those of the active scene. Within
// a scene a parent precedes its children, and inactive objects are left out.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    if (auto* p = World::PersistentScene()) CollectTagged(p->Roots(), tag, out);
    if (auto* a = World::ActiveScene()) CollectTagged(a->Roots(), tag, out);
    return out;
}
GameObject* GameObject::FindWithTag(const std::string& tag) {
    auto v = FindGameObjectsWithTag(tag);
    return v.empty() ? nullptr : v.front();
}

// Scenes own only root objects, so the call moves the whole tree that obj belongs to, not obj
// alone.
void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    while (obj->parent()) obj = obj->parent();
    Scene* from = obj->scene_;
    Scene* to = World::PersistentScene();
    if (!from || from == to) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& u) { return u.get() == obj; });
    if (it == from->roots_.end()) return;
    // Ownership is taken out before the erase, which would otherwise destroy the tree.
    auto self = std::move(*it);
    from->roots_.erase(it);
    to->roots_.push_back(std::move(self));
    obj->SetSceneRecursive(to);
}

}  // namespace eng
