/*
 * Shows the notice scene by running the engine's frames in a loop of its own. Show returns after
 * six seconds, on an accepted press, or when Frame reports false; the scene's close button asks
 * the engine to quit.
 */
#include "game/flow/AlreadyRunningScript.h"

#include "engine/app/Engine.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

LIUYAN_COMPONENT(AlreadyRunningScript)

void AlreadyRunningScript::Start() {
    if (auto* b = btnClose.Get()) b->AddListener([] { eng::Engine::Instance().Quit(); }, this);
}

void AlreadyRunningScript::Show() {
    auto& engine = eng::Engine::Instance();
    eng::World::LoadScene(SceneName);
    for (double shown = 0; shown < ShowSeconds && engine.Frame();) {
        shown += eng::Time::deltaTime();
        bool pressed = eng::Input::GetMouseButtonDown() || eng::Input::GetKeyDown(eng::Key::Escape) ||
                       eng::Input::GetKeyDown(eng::Key::Return) || eng::Input::GetKeyDown(eng::Key::Space) ||
                       eng::Input::GetKeyDown(eng::Key::Back);
        // A press at 0.3 seconds is dropped, not remembered, so the notice needs a new one after
        // 0.5.
        if (pressed && shown > IgnorePressesFor) break;
    }
}

void AlreadyRunningScript::Fields(eng::FieldIO& io) { io("btnClose", btnClose); }
