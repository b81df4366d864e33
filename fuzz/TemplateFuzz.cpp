// The template and scene reader: a JSON object is read as a template, an
// array as a scene's root objects. Errors are ContentErrors, never crashes.
#include <cstdint>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "fuzz/GameFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = FuzzJson(data, size);
    if (!input) return 0;
    const nlohmann::json& j = *input;
    try {
        if (j.is_array()) {
            for (auto& o : j) eng::TemplateReader::Build(o, "fuzz");
        } else {
            eng::TemplateReader::Build(j, "fuzz");
        }
    } catch (const std::exception&) {}
    return 0;
}
