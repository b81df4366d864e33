#include "engine/core/World.h"

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectFactory.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace eng {

World::World() : active_(std::make_unique<Scene>("Empty")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

World& World::Instance() {
    static World w;
    return w;
}

void World::RegisterScene(const std::string& name, std::function<void(Scene&)> builder) {
    Instance().builders_[name] = std::move(builder);
}

// A second call before the end of the frame replaces the first, and an empty name means no
// request.
void World::LoadScene(const std::string& name) { Instance().pendingScene_ = name; }

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    Instance().asyncOps_.push_back(op);
    return op;
}

Scene* World::ActiveScene() { return Instance().active_.get(); }
Scene* World::PersistentScene() { return Instance().persistent_.get(); }
const std::string& World::LastSceneError() { return Instance().lastSceneError_; }

void World::Reset(const std::string& sceneName) {
    auto& w = Instance();
    auto destroyAll = [&](Scene& s) {
        while (!s.roots_.empty()) w.DestroyNow(s.roots_.back().get());
    };
    destroyAll(*w.active_);
    destroyAll(*w.persistent_);
    w.active_ = std::make_unique<Scene>(sceneName);
    w.unstarted_.clear();
    w.updaters_.clear();
    w.fixed_.clear();
    w.destroys_.clear();
    w.componentDestroys_.clear();
    w.pendingScene_.clear();
    w.asyncOps_.clear();
    w.lastSceneError_.clear();
    Scheduler::Instance().StopAll();
}

void World::Track(Component* c) {
    unstarted_.emplace_back(c);
    updaters_.emplace_back(c);
    fixed_.emplace_back(c);
}

namespace {
// Calls `step` on each entry tracked before this walk began, in order, and
// drops those destroyed or that `keep` turns down; entries tracked meanwhile
// stay after them.
template <class Keep, class Step>
void Walk(std::vector<Ref<Component>>& list, Keep keep, Step step) {
    size_t n = list.size(), kept = 0, i = 0;
    for (; i < n && i < list.size(); ++i) {
        Component* c = list[i].Get();
        if (!c || !keep(*c)) continue;
        step(*c);
        c = list[i].Get();  // the step may have destroyed it
        if (!c || !keep(*c)) continue;
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    if (i <= list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(i));
}
}  // namespace

// A component's OnEnable having run and OnDisable not is the same as it being
// active and enabled, without walking up the hierarchy each time. One whose
// step is the default (it noted so) is not called again.
// Each list is in the order the components were tracked, and one whose step
// is the default leaves that step's list.
void World::FixedUpdate() {
    Walk(
        fixed_, [](const Component& c) { return !c.noFixedUpdate_; },
        [](Component& c) {
            if (c.started_ && c.enabledCalled_) c.FixedUpdate();
        });
}

void World::Update() {
    Walk(
        unstarted_, [](const Component& c) { return !c.started_; },
        [](Component& c) {
            if (!c.enabledCalled_) return;
            c.started_ = true;
            c.Start();
        });
    // Those tracked by a Start are not started yet, so wait for the next
    // frame as before.
    size_t n = updaters_.size(), idle = 0;
    for (size_t i = 0; i < n; ++i) {
        Component* c = updaters_[i].Get();
        if (!c || c->noUpdate_)
            ++idle;
        else if (c->started_ && c->enabledCalled_)
            c->Update();
    }
    // Drop the destroyed and those whose Update is the default now and then;
    // those tracked during this frame stay in order after.
    if (n > 64 && idle * 4 > n) {
        auto end = updaters_.begin() + static_cast<std::ptrdiff_t>(n);
        updaters_.erase(std::remove_if(updaters_.begin(), end,
                                       [](const Ref<Component>& r) {
                                           const Component* c = r.Get();
                                           return !c || c->noUpdate_;
                                       }),
                        end);
    }
}

void World::QueueDestroy(GameObject* obj, double at) {
    // An object has one entry, and the earliest time wins: queued for 5.0 and then 3.0 it goes at
    // 3.0, and a later request for 8.0 changes nothing.
    for (auto& d : destroys_)
        if (d.obj.Get() == obj) {
            d.at = std::min(d.at, at);
            return;
        }
    destroys_.push_back({Ref<GameObject>(obj), at});
}
void World::QueueDestroy(Component* c) { componentDestroys_.emplace_back(c); }

// Runs the callbacks, children before their parent's own components, and frees nothing; DestroyNow
// does that afterwards, so the tree is still whole while they run.
void World::DestroyTree(GameObject* obj) {
    obj->destroyQueued_ = true;
    for (size_t i = 0; i < obj->children_.size(); ++i) DestroyTree(obj->children_[i].get());
    for (auto& c : obj->components_) {
        Scheduler::Instance().StopOwnedBy(c.get());
        // OnDestroy pairs with Awake, and OnDisable with OnEnable, so a component that never awoke
        // gets neither.
        if (c->awoken_ && c->Alive()) {
            if (c->enabledCalled_) c->CallOnDisable();
            c->OnDestroy();
        }
    }
}

void World::DestroyNow(GameObject* obj) {
    if (!obj || !obj->Alive()) return;
    DestroyTree(obj);
    // Takes ownership out of the list before the entry is erased, so the destructors run on
    // return, when the list is consistent again.
    std::unique_ptr<GameObject> hold;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& v) {
        auto it = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == obj; });
        if (it != v.end()) {
            hold = std::move(*it);
            v.erase(it);
        }
    };
    if (GameObject* p = obj->parent())
        take(p->children_);
    else if (obj->scene_)
        take(obj->scene_->roots_);
    // `hold` frees the tree here; objects not owned by anything (prototypes)
    // are freed by their owner.
}

void World::ApplyDestroys(bool all) {
    double now = Time::time();
    for (auto& r : componentDestroys_) {
        Component* c = r.Get();
        if (!c) continue;
        GameObject* g = c->gameObject();
        Scheduler::Instance().StopOwnedBy(c);
        if (c->awoken_) {
            if (c->enabledCalled_) c->CallOnDisable();
            c->OnDestroy();
        }
        c->LeaveRenderSet();
        if (c->DrawsSubtree() && g->scene_) g->scene_->renders_.Invalidate();
        auto& v = g->components_;
        v.erase(std::remove_if(v.begin(), v.end(), [&](auto& u) { return u.get() == c; }), v.end());
    }
    componentDestroys_.clear();
    // Those not due yet stay, ahead of any a destroy asked for meanwhile.
    auto& pending = pendingScratch_;
    auto& keep = keptScratch_;
    pending.clear();
    keep.clear();
    pending.swap(destroys_);
    for (auto& d : pending) {
        if (!d.obj) continue;
        if (all || d.at <= now + 1e-6)
            DestroyNow(d.obj.Get());
        else
            keep.push_back(std::move(d));
    }
    pending.clear();
    keep.insert(keep.end(), std::make_move_iterator(destroys_.begin()), std::make_move_iterator(destroys_.end()));
    destroys_.swap(keep);
    keep.clear();
}

bool World::BuildScene(Scene& s, const std::string& name) {
    (void)s;
    // A registered builder takes precedence over content of the same name. It runs outside the
    // try, so its exceptions reach the caller.
    auto it = builders_.find(name);
    if (it != builders_.end()) {
        it->second(*active_);
        return true;
    }
    try {
        ObjectFactory::Installed().BuildScene(
            name, [](std::unique_ptr<GameObject> tree) { GameObject::Insert(std::move(tree), nullptr, false); });
        return true;
    } catch (const ContentError& e) {
        lastSceneError_ = e.what();
        Log::Error(std::string("scene ") + name + " not loaded: " + e.what());
        return false;
    }
}

// A LoadScene request goes before the async ones. An async load takes at least two calls: the
// first marks it started (progress 0.9), a later one activates it if allowed. One that is held
// back does not block those queued after it.
void World::ActivatePendingScene() {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
    if (!pendingScene_.empty()) {
        // Emptied before the build, so a LoadScene made by the builder or by an OnDestroy is kept
        // for the next frame.
        name = std::exchange(pendingScene_, {});
    } else {
        for (auto& a : asyncOps_) {
            if (!a->started_) {
                a->started_ = true;  // the load itself takes this frame
                return;
            }
            if (a->allowSceneActivation) {
                op = a;
                name = a->scene_;
                break;
            }
        }
        if (!op) return;
        asyncOps_.erase(std::find(asyncOps_.begin(), asyncOps_.end(), op));
    }
    // Old scene out (OnDestroy runs), new one in.
    while (!active_->roots_.empty()) DestroyNow(active_->roots_.back().get());
    ApplyDestroys(true);
    // Must be in place before BuildScene, which hands *active_ to the builder.
    active_ = std::make_unique<Scene>(name);
    lastSceneError_.clear();
    BuildScene(*active_, name);
    // A failed build completes the operation too, so a poller does not wait forever;
    // LastSceneError tells the two apart.
    if (op) op->done_ = true;
}

void World::EndOfFrame() {
    ApplyDestroys(false);
    ActivatePendingScene();
}

size_t World::ObjectCount() const {
    size_t n = 0;
    // A std::function, because a lambda cannot call itself by name. Inactive objects are counted
    // as well.
    std::function<void(const std::vector<std::unique_ptr<GameObject>>&)> count = [&](auto& v) {
        for (auto& g : v) {
            ++n;
            count(g->Children());
        }
    };
    count(active_->Roots());
    count(persistent_->Roots());
    return n;
}

}  // namespace eng
