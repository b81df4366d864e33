// Checked scripts, run: a script that passes the checker is played headless
// on a scratch data folder, for a bounded number of frames (its waits add
// up to a few seconds, its lines to a few hundred). Lines that write files
// where the script says (shot, dump, log, data) are left out.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/ScriptRunner.h"
#include "engine/backend/CreateBackend.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "game/GameRegistration.h"
#include "game/common/Global.h"
#include "game/common/NoticeBoard.h"
#include "game/progress/UserData.h"
#include "game/state/GameManager.h"

namespace {

constexpr double kSecondsPerInput = 4;
constexpr int kLinesPerInput = 200;

// The script's lines that may run here, or nothing when it asks for too much.
bool Playable(const std::string& text, std::string& out) {
    std::istringstream in(text);
    std::string line;
    double seconds = 0;
    int lines = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string command, a, b;
        words >> command >> a >> b;
        if (command == "shot" || command == "dump" || command == "log" || command == "data") continue;
        double s = 0;
        if (command == "wait" && eng::ScriptRunner::ParseDouble(a, s)) seconds += s;
        if (command == "until-step" && eng::ScriptRunner::ParseDouble(b, s)) seconds += s;
        if (seconds > kSecondsPerInput || ++lines > kLinesPerInput) return false;
        out += line + "\n";
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetEcho(false);
    ::setenv("LIUYAN_SAVE_KEY", "0123456789abcdefghijklmnopqrstuv", 1);
    static const auto scratch = eng::DataFolder::MakeScratch("liuyan-fuzz-play-");
    if (scratch.empty()) std::abort();
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    });
    eng::DataFolder::SetDataOverride(scratch);
    eng::DataFolder::SetConfigOverride(scratch / "config");
    game::RegisterGame();
    eng::Engine::Instance().SetBackend(eng::CreateBackend(true, {}, nullptr));
    eng::Engine::Instance().SetRenderEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string script;
    if (!Playable(std::string(reinterpret_cast<const char*>(data), size), script)) return 0;
    eng::ScriptRunner runner;
    if (!runner.CheckText(script, "fuzz")) return 0;
    // Every input from the same clean start.
    eng::Engine::Instance().Reset();
    Global::ResetToDefaults();
    GameManager::Reset();
    UserData::Reset();
    NoticeBoard::Reset();
    eng::Settings::Reset();
    eng::Log::Clear();
    eng::Random::Seed(1);
    game::RegisterGame();
    eng::World::Reset();
    runner.RunText(script, "fuzz");
    return 0;
}
