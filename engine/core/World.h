#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace eng {

class Component;
class GameObject;

// A scene load that can be polled each frame.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.f : (started_ ? 0.9f : 0.f); }
    // When false the loaded scene waits at 0.9 until it is set true.
    bool allowSceneActivation = true;

private:
    friend class World;
    std::string scene_;
    bool started_ = false;
    bool done_ = false;
};

// Scenes, objects, the behaviours to update and the end-of-frame queues.
class World {
public:
    static World& Instance();

    // A scene is either a builder function or a JSON file "Scenes/<name>".
    static void RegisterScene(const std::string& name, std::function<void(Scene&)> builder);
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene* ActiveScene();
    static Scene* PersistentScene();
    // Sets an empty scene as active (tests, tools); nothing deferred.
    static void Reset(const std::string& sceneName = "Empty");
    // The last scene load that failed, with its reason (empty if none).
    static const std::string& LastSceneError();

    // Frame phases, called by the Engine in this order.
    void FixedUpdate();
    void Update();
    void EndOfFrame();

    // Behaviours whose Awake ran; updated each frame while active and enabled.
    void Track(Component* c);
    void QueueDestroy(GameObject* obj, double at);
    void QueueDestroy(Component* c);
    size_t ObjectCount() const;
    // Runs OnDestroy down the tree, kills handles and frees it now.
    void DestroyNow(GameObject* obj);

private:
    World();
    void ApplyDestroys(bool all);
    void ActivatePendingScene();
    bool BuildScene(Scene& s, const std::string& name);
    void DestroyTree(GameObject* obj);

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::map<std::string, std::function<void(Scene&)>> builders_;
    // Tracked components: those not yet started, and those whose Update and
    // FixedUpdate may do something.
    std::vector<Ref<Component>> unstarted_, updaters_, fixed_;
    struct PendingDestroy {
        Ref<GameObject> obj;
        double at;
    };
    std::vector<PendingDestroy> destroys_;
    // Kept between frames so a frame with destroys pending allocates nothing.
    std::vector<PendingDestroy> pendingScratch_, keptScratch_;
    std::vector<Ref<Component>> componentDestroys_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncOps_;
    std::string lastSceneError_;
};

}  // namespace eng
