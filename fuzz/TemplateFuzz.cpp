// The template and scene reader: a JSON object is read as a template, an
// array as a scene's root objects. Errors are ContentErrors, never crashes.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/GameRegistration.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetEcho(false);
    game::RegisterGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::Clear();
    auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    try {
        if (j.is_array()) {
            for (auto& o : j) eng::TemplateReader::Build(o, "fuzz");
        } else {
            eng::TemplateReader::Build(j, "fuzz");
        }
    } catch (const std::exception&) {}
    return 0;
}
