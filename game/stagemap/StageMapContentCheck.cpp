/*
 * Builds the objects of each given scene, gathers the gates of both kinds and tries to create the
 * stage each one names. The result has one line for each gate whose stage fails, and is empty when
 * none does.
 */
#include "game/stagemap/StageMapContentCheck.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "game/battle/StageBase.h"
#include "game/stagemap/StageGateBase.h"
#include "game/stagemap/StageGateScript.h"

namespace {

std::string StageProblem(const std::string& key) {
    StageBase* stage = StageHelper::CreateStage(key, nullptr, "");
    if (!stage) return "does not load";
    // Creating the stage is the whole test, so it is destroyed at once and does not pile up over
    // many gates.
    eng::GameObject::DestroyImmediate(stage->gameObject());
    return "";
}

}  // namespace

std::vector<std::string> StageMapContentCheck::CheckGates(const std::vector<std::string>& scenes) {
    std::vector<std::string> problems;
    for (const auto& scene : scenes) {
        const std::string file = "Scenes/" + scene;
        // Owns the built objects for one pass of the loop; the gate pointers found below must not
        // outlive it.
        std::vector<std::unique_ptr<eng::GameObject>> roots;
        try {
            auto json = eng::Resources::LoadJson(file);
            // The object list sits under "objects" or is the file's top level; a file with neither
            // is skipped without a problem line.
            const auto& objs = json.contains("objects") ? json["objects"] : json;
            if (!objs.is_array()) continue;
            for (auto& o : objs) roots.push_back(eng::TemplateReader::Build(o, file));
        } catch (const eng::ContentError&) {
            continue;  // the scene's own problem is reported by the file check
        }
        auto check = [&](const std::string& gate, int area, int stageNum) {
            const std::string key = std::to_string(area) + "-" + std::to_string(stageNum);
            if (auto why = StageProblem(key); !why.empty())
                problems.push_back(file + ": gate '" + gate + "' names stage " + key + ", which " + why);
        };
        for (auto& root : roots) {
            for (auto* g : root->GetComponentsInChildren<StageGateBase>(true))
                check(g->gameObject()->name, g->area, g->stageNum);
            // StageGateScript does not derive from StageGateBase, so the search above misses it.
            for (auto* g : root->GetComponentsInChildren<StageGateScript>(true))
                check(g->gameObject()->name, g->area, g->stageNum);
        }
    }
    return problems;
}
