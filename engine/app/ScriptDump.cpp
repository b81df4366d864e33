// The parts of the automation script that know the drawing and UI
// components: the scene dump, button clicks and world-to-canvas placement.
#include <map>

#include "engine/app/ScriptRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace eng {

const std::map<std::string, ScriptRunner::DumpHook>& ScriptDumpHooks();
const std::map<std::string, ScriptRunner::ObjectDumpHook>& ScriptObjectDumpHooks();

namespace {
nlohmann::json ColorJson(const Color& c) { return {c.r, c.g, c.b, c.a}; }

nlohmann::json ObjectJson(const GameObject& g) {
    nlohmann::json e = nlohmann::json::object();
    e["name"] = g.name;
    e["path"] = g.FullPath();
    if (g.tag != "Untagged") e["tag"] = g.tag;
    e["active"] = g.activeSelf();
    e["activeInHierarchy"] = g.activeInHierarchy();
    Vec3 p = g.transform().position();
    e["position"] = {p.x, p.y, p.z};
    auto comps = nlohmann::json::array();
    for (auto& c : g.Components()) {
        if (!c->Alive()) continue;
        nlohmann::json cj = nlohmann::json::object();
        cj["type"] = c->TypeName();
        if (!c->enabled()) cj["enabled"] = false;
        if (auto* ct = dynamic_cast<const ColorTarget*>(c.get())) {
            Color col = ct->GetColor();
            cj["color"] = ColorJson(col);
            cj["alpha"] = col.a;
        }
        comps.push_back(std::move(cj));
    }
    e["components"] = std::move(comps);
    for (auto& [name, hook] : ScriptObjectDumpHooks()) hook(g, e);
    auto kids = nlohmann::json::array();
    for (auto& ch : g.Children())
        if (ch->Alive()) kids.push_back(ObjectJson(*ch));
    e["children"] = std::move(kids);
    return e;
}

nlohmann::json SceneJson(const Scene* s) {
    auto list = nlohmann::json::array();
    if (s)
        for (auto& r : s->Roots())
            if (r->Alive()) list.push_back(ObjectJson(*r));
    return list;
}
}  // namespace

nlohmann::json ScriptRunner::Dump() {
    nlohmann::json j = nlohmann::json::object();
    j["scene"] = World::ActiveScene() ? World::ActiveScene()->name() : "";
    j["time"] = Time::time();
    j["frame"] = Time::frameCount();
    j["objects"] = SceneJson(World::ActiveScene());
    j["persistent"] = SceneJson(World::PersistentScene());
    for (auto& [section, hook] : ScriptDumpHooks()) j[section] = hook();
    return j;
}

Vec2 ScriptRunner::WorldToCanvas(Vec2 world) {
    // Without a camera: the authored one, 10.8 units wide, centred on the origin.
    return {world.x * 100.f + 540.f, world.y * 100.f + 960.f};
}

std::string ClickButton(ScriptRunner&, const std::string& path) {
    GameObject* g = ScriptRunner::FindObject(path);
    if (!g) return "no object '" + path + "'";
    return "no button on '" + path + "'";
}

}  // namespace eng
