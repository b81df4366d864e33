// The game in a browser page: the game's registration and the page's
// backend, then frames from the browser's animation frames (page.js calls
// liuyan_frame) and automation scripts through the page's liuyan.run.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/ScriptRunner.h"
#include "engine/audio/Audio.h"
#include "engine/backend/CreateBackend.h"
#include "engine/backend/web/WebAudioDevice.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/GameRegistration.h"
#include "game/automation/BattleSession.h"

extern "C" int liuyan_web_refused();

namespace {
eng::ScriptRunner runner;
bool toolRunning = false;

char* Copy(const std::string& s) {
    char* out = static_cast<char*>(std::malloc(s.size() + 1));
    if (out) std::memcpy(out, s.c_str(), s.size() + 1);
    return out;
}

}  // namespace

int main() {
    eng::Log::SetEcho(true);
    // Every sound is known before the first template names one.
    eng::WebAudioDevice::Install("/assets/Audio/bank.json");
    game::RegisterGame();
    auto& engine = eng::Engine::Instance();
    eng::BackendOptions bo;
    bo.title = "琉岩秘窟";
    engine.SetBackend(eng::CreateBackend(false, bo, nullptr));
    eng::Audio::UseDevice(std::make_unique<eng::WebAudioDevice>());
    if (liuyan_web_refused()) {
        // Another tab holds the saves: this one says so and writes nothing.
        eng::Settings::SetWritable(false);
        eng::Log::Warning(game::AlreadyRunningInTabText());
        eng::World::LoadScene(game::AlreadyRunningInTabScene());
    } else {
        eng::World::LoadScene(game::StartScene());
    }
    engine.Frame();
    // The page keeps running after main returns: frames come from the browser.
    return 0;
}

extern "C" {

// One frame on the browser's clock; none while a script runs its own.
EMSCRIPTEN_KEEPALIVE void liuyan_frame() {
    if (!runner.Running() && !toolRunning) eng::Engine::Instance().Frame();
}

// Starts an automation script in the live game; returns "" when every line
// reads well, else the message (to be freed). liuyan_run_step then runs it,
// one step a browser frame.
EMSCRIPTEN_KEEPALIVE char* liuyan_run_start(const char* text) {
    if (runner.Running()) return Copy("a script is already running");
    bool ok = runner.Start(text, "script");
    return Copy(ok ? "" : runner.Error());
}

// One step of the script (one frame of the game, see ScriptRunner::Step);
// returns null while it runs on, else "" when every line worked or the
// message (to be freed).
EMSCRIPTEN_KEEPALIVE char* liuyan_run_step() {
    if (runner.Step()) return nullptr;
    return Copy(runner.Error());
}

// What the script's `dump` writes, as JSON text (to be freed).
EMSCRIPTEN_KEEPALIVE char* liuyan_dump() { return Copy(eng::ScriptRunner::Dump().dump()); }

// Plays a replay (its JSON) headless at full speed and checks every round's
// hash; returns {"ok", "error", "stage", "outcome", "rounds", "hashes"} as
// JSON text (to be freed). The page's game is gone afterwards: reload it.
EMSCRIPTEN_KEEPALIVE char* liuyan_replay(const char* text) {
    nlohmann::json result;
    Replay replay;
    std::string why;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !Replay::FromJson(j, replay, why)) {
        result = {{"ok", false}, {"error", why.empty() ? "not JSON" : why}};
        return Copy(result.dump());
    }
    // A battle's end writes progress: into a scratch folder of its own.
    eng::DataFolder::SetDataOverride("/tmp/liuyan-replay");
    eng::DataFolder::SetConfigOverride("/tmp/liuyan-replay/config");
    eng::Settings::Reset();
    auto& engine = eng::Engine::Instance();
    toolRunning = true;
    engine.SetBackend(eng::CreateBackend(true, {}, nullptr));
    engine.SetRenderEnabled(false);
    std::string mismatch;
    auto r = BattleSession::PlayReplay(replay, false, mismatch);
    result = {{"ok", mismatch.empty() && r.error.empty()},
              {"error", !r.error.empty() ? r.error : mismatch},
              {"stage", replay.stage},
              {"outcome", replay.outcome},
              {"rounds", r.rounds},
              {"hashes", replay.hashes.size()}};
    return Copy(result.dump());
}
}
