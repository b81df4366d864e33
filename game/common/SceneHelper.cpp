/*
 * Runs an asynchronous scene load as a routine on a given component and polls it once per frame.
 */
#include "game/common/SceneHelper.h"

#include <utility>

#include "engine/core/World.h"

void SceneHelper::SceneLoad(eng::Component* longLived, const std::string& sceneName, std::function<void()> action) {
    if (!longLived) return;
    longLived->StartRoutine(LoadScene(sceneName, std::move(action)));
}

// Takes its arguments by value because the routine outlives the call that starts it.
eng::Routine SceneHelper::LoadScene(std::string sceneName, std::function<void()> action) {
    auto operation = eng::World::LoadSceneAsync(sceneName);
    operation->allowSceneActivation = true;
    while (!operation->isDone()) co_await eng::NextFrame();
    if (action) action();
}
