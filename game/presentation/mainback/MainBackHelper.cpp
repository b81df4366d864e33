/*
 * Returns the one background object, searching by tag on each call and building it from the
 * template only when the search fails. No pointer is cached here.
 */
#include "game/presentation/mainback/MainBackHelper.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/common/Global.h"
#include "game/common/TagEnum.h"
#include "game/presentation/mainback/MainBackGroundManager.h"

MainBackGroundManager* MainBackHelper::GetMainBack(eng::GameObject*) {
    const std::string tag = TagName(TagEnum::MainBackground);
    if (auto* found = eng::GameObject::FindWithTag(tag))
        if (auto* manager = found->GetComponent<MainBackGroundManager>()) return manager;

    auto tpl = eng::Resources::LoadTemplate(Global::MainBackgroundPath);
    if (!tpl) return nullptr;
    auto* obj = eng::GameObject::Instantiate(*tpl);
    auto* manager = obj->GetComponent<MainBackGroundManager>();
    if (!manager) {
        eng::Log::Error("template " + Global::MainBackgroundPath + " has no MainBackGroundManager");
        // Removed at once, so a copy without the manager is not left in the scene.
        eng::GameObject::DestroyImmediate(obj);
        return nullptr;
    }
    // This tag is what lets the next call find the object instead of building a second one.
    obj->tag = tag;
    manager->Init();
    obj->transform().SetPosition({0, 0, 0});
    obj->transform().SetLocalScale({1, 1, 1});
    // Without this, a scene change would take the music and the mask with it.
    eng::GameObject::DontDestroyOnLoad(obj);
    return manager;
}
