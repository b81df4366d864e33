#include "engine/core/World.h"

#include <algorithm>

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
    w.behaviours_.clear();
    w.destroys_.clear();
    w.componentDestroys_.clear();
    w.pendingScene_.clear();
    w.asyncOps_.clear();
    w.lastSceneError_.clear();
    Scheduler::Instance().StopAll();
}

void World::Track(Component* c) { behaviours_.emplace_back(c); }

// A component's OnEnable having run and OnDisable not is the same as it being
// active and enabled, without walking up the hierarchy each time. One whose
// step is the default (it noted so) is not called again.
void World::FixedUpdate() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i].Get();
        if (c && c->started_ && c->enabledCalled_ && !c->noFixedUpdate_) c->FixedUpdate();
    }
}

void World::Update() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i].Get();
        if (c && !c->started_ && c->enabledCalled_) {
            c->started_ = true;
            c->Start();
        }
    }
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i].Get();
        if (c && c->started_ && c->enabledCalled_ && !c->noUpdate_) c->Update();
    }
    // Drop destroyed components, and started ones with nothing to do each
    // frame, now and then. Those added during this frame stay in order after.
    if (behaviours_.size() > 64) {
        auto idle = [](const Ref<Component>& r) {
            const Component* c = r.Get();
            return !c || (c->started_ && c->noUpdate_ && c->noFixedUpdate_);
        };
        auto end = behaviours_.begin() + static_cast<std::ptrdiff_t>(n);
        size_t drop = static_cast<size_t>(std::count_if(behaviours_.begin(), end, idle));
        if (drop * 4 > n) behaviours_.erase(std::remove_if(behaviours_.begin(), end, idle), end);
    }
}

void World::QueueDestroy(GameObject* obj, double at) {
    for (auto& d : destroys_)
        if (d.obj.Get() == obj) {
            d.at = std::min(d.at, at);
            return;
        }
    destroys_.push_back({Ref<GameObject>(obj), at});
}
void World::QueueDestroy(Component* c) { componentDestroys_.emplace_back(c); }

void World::DestroyTree(GameObject* obj) {
    obj->destroyQueued_ = true;
    for (size_t i = 0; i < obj->children_.size(); ++i) DestroyTree(obj->children_[i].get());
    for (auto& c : obj->components_) {
        Scheduler::Instance().StopOwnedBy(c.get());
        if (c->awoken_ && c->Alive()) {
            if (c->enabledCalled_) c->CallOnDisable();
            c->OnDestroy();
        }
    }
}

void World::DestroyNow(GameObject* obj) {
    if (!obj || !obj->Alive()) return;
    DestroyTree(obj);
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
            keep.push_back(d);
    }
    pending.clear();
    keep.insert(keep.end(), destroys_.begin(), destroys_.end());
    destroys_.swap(keep);
    keep.clear();
}

bool World::BuildScene(Scene& s, const std::string& name) {
    (void)s;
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

void World::ActivatePendingScene() {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
    if (!pendingScene_.empty()) {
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
    active_ = std::make_unique<Scene>(name);
    lastSceneError_.clear();
    BuildScene(*active_, name);
    if (op) op->done_ = true;
}

void World::EndOfFrame() {
    ApplyDestroys(false);
    ActivatePendingScene();
}

size_t World::ObjectCount() const {
    size_t n = 0;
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
