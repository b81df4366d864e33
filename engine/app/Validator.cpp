/*
 * Checks the game's content by loading it and collects every problem as one line of text, rather
 * than stopping at the first. ValidateContent gathers the JSON files of four folders, tries each
 * by its kind, then passes the names of templates and scenes to the checks registered through
 * AddContentCheck. Those must be registered before the call to take part.
 */
#include "engine/app/Validator.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace eng {
namespace {
// A file's errors come one per line; each is a problem of its own.
void Add(std::vector<std::string>& problems, const std::string& errors) {
    // Blank lines are dropped: "a\n\nb" gives two problems and an empty string none.
    size_t start = 0;
    while (start <= errors.size()) {
        size_t end = errors.find('\n', start);
        if (end == std::string::npos) end = errors.size();
        if (end > start) problems.push_back(errors.substr(start, end - start));
        start = end + 1;
    }
}
}  // namespace

namespace {
std::vector<ContentCheck>& Checks() {
    static std::vector<ContentCheck> checks;
    return checks;
}
}  // namespace

// Checks run in the order they were added, after all files have been tried.
void AddContentCheck(ContentCheck check) { Checks().push_back(std::move(check)); }

std::vector<std::string> ValidateContent() {
    std::vector<std::string> problems;
    if (Resources::Roots().empty()) return {"no asset folder"};
    // Only the first asset root is examined.
    auto root = Resources::Roots().front();
    std::vector<std::string> paths;
    for (const char* top : {"Prefabs", "Data", "Scenes", "Animations"}) {
        std::error_code ec;
        if (!std::filesystem::is_directory(root / top, ec)) continue;
        for (auto& e : std::filesystem::recursive_directory_iterator(root / top, ec)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            // Resource names are relative to the root and without extension, such as
            // "Scenes/Level1".
            auto rel = std::filesystem::relative(e.path(), root).replace_extension("").generic_string();
            paths.push_back(rel);
        }
    }
    // Directory order isn't specified, so sorting keeps the report the same from run to run.
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> templates, scenes;
    for (auto& p : paths) {
        if (p.rfind("Animations/", 0) == 0) {
            try {
                AnimatorController::Load(p);
            } catch (const ContentError& e) {
                Add(problems, e.what());
            }
        } else if (p.rfind("Scenes/", 0) == 0) {
            // "Scenes/" is 7 characters, so checks see "Level1". The name is listed before
            // loading, so they also get scenes that failed.
            scenes.push_back(p.substr(7));
            try {
                auto json = Resources::LoadJson(p);
                // A scene is either an object with an "objects" array or the bare array itself.
                const auto& objs = json.contains("objects") ? json["objects"] : json;
                if (!objs.is_array()) throw ContentError(p + ": expected an array of objects");
                // Each object on its own, so that one bad object hides no other's errors.
                for (auto& o : objs) {
                    try {
                        TemplateReader::Build(o, p);
                    } catch (const ContentError& e) {
                        Add(problems, e.what());
                    }
                }
            } catch (const ContentError& e) {
                Add(problems, e.what());
            }
        } else {
            templates.push_back(p);
            if (!Resources::LoadTemplate(p)) Add(problems, Resources::LastError());
        }
    }
    for (auto& check : Checks())
        for (auto& problem : check(templates, scenes)) problems.push_back(problem);
    return problems;
}

}  // namespace eng
