#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The four scenes and the asynchronous scene change every jump uses.
class SceneHelper {
public:
    static inline const std::string LogoSceneName = "Logo";
    static inline const std::string StageSceneName = "Stage";
    static inline const std::string BattleSceneName = "Battle";
    static inline const std::string CampSceneName = "Camp";

    // Runs LoadScene on `longLived`, so the load outlives the scene it
    // replaces. `action` (may be empty) runs once the new scene is active.
    static void SceneLoad(eng::Component* longLived, const std::string& sceneName, std::function<void()> action = {});
    // Starts the load and checks every frame, this one first, until it is done.
    static eng::Routine LoadScene(std::string sceneName, std::function<void()> action);
};
