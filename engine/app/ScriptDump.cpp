// The parts of the automation script that know the drawing and UI
// components: the scene dump, button clicks and world-to-canvas placement.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/app/PlayerSettings.h"
#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace eng {

// Dump stores each hook's result under its section name, and ExpectField looks up the same names
// when no object matches its path.
const std::map<std::string, ScriptRunner::DumpHook>& ScriptDumpHooks();
// Run once for each dumped object, with the object and its JSON entry.
const std::map<std::string, ScriptRunner::ObjectDumpHook>& ScriptObjectDumpHooks();

namespace {
nlohmann::json ColorJson(const Color& c) { return {c.r, c.g, c.b, c.a}; }
std::string SpritePath(const SpriteRef& s) { return s ? s->Path() : ""; }

// What a reader of the dump wants to know of the engine's own components.
void DescribeComponent(const Component& c, nlohmann::json& j) {
    // The first matching branch wins, so a component gets the keys of one kind only; a kind
    // without a branch keeps just the general keys from ObjectJson.
    if (auto* r = dynamic_cast<const SpriteRenderer*>(&c)) {
        j["sprite"] = SpritePath(r->sprite);
        j["sortingLayer"] = r->sortingLayer;
        j["sortingOrder"] = r->sortingOrder;
        j["flipX"] = r->flipX;
    } else if (auto* t = dynamic_cast<const Text*>(&c)) {
        j["text"] = t->text;
        j["fontSize"] = t->fontSize;
    } else if (auto* i = dynamic_cast<const Image*>(&c)) {
        j["sprite"] = SpritePath(i->sprite);
    } else if (auto* b = dynamic_cast<const Button*>(&c)) {
        j["interactable"] = b->interactable;
    } else if (auto* sl = dynamic_cast<const Slider*>(&c)) {
        j["value"] = sl->value;
        j["interactable"] = sl->interactable;
        j["focused"] = sl->Focused();
    } else if (auto* u = dynamic_cast<const UIRect*>(&c)) {
        j["size"] = {u->size.x, u->size.y};
    } else if (auto* l = dynamic_cast<const LineRenderer*>(&c)) {
        // These are the applied values, which can differ from the public vertices while an edit
        // still waits for Apply.
        j["vertices"] = l->AppliedVertices().size();
        j["textureOffset"] = l->AppliedTextureOffset();
    } else if (auto* p = dynamic_cast<const ParticleSystem*>(&c)) {
        j["playing"] = p->isPlaying();
        j["particles"] = p->particleCount();
    } else if (auto* a = dynamic_cast<const Animator*>(&c)) {
        j["state"] = a->CurrentStateName();
        j["normalizedTime"] = a->NormalizedTime();
    } else if (auto* s = dynamic_cast<const AudioSource*>(&c)) {
        j["clip"] = s->clip ? s->clip->Path() : "";
        j["playing"] = s->isPlaying();
        j["volume"] = s->GetVolume();
    } else if (auto* col = dynamic_cast<const Collider2D*>(&c)) {
        j["layer"] = col->layerName();
    }
}

// Builds the entry of one object and, by recursion, of its living descendants. Keys at their usual
// value are left out: no tag means Untagged, and no enabled on a component means it is enabled.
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
        // Destruction is deferred within the frame, so the list can still hold dead components.
        if (!c->Alive()) continue;
        nlohmann::json cj = nlohmann::json::object();
        cj["type"] = c->TypeName();
        if (!c->enabled()) cj["enabled"] = false;
        // Tested apart from DescribeComponent because colour cuts across component kinds. Alpha is
        // repeated on its own so that a script can expect it as a single number.
        if (auto* ct = dynamic_cast<const ColorTarget*>(c.get())) {
            Color col = ct->GetColor();
            cj["color"] = ColorJson(col);
            cj["alpha"] = col.a;
        }
        DescribeComponent(*c, cj);
        comps.push_back(std::move(cj));
    }
    e["components"] = std::move(comps);
    // Hooks run after the components are in the entry but before the children are.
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

// Without an active scene the name is empty and the object list is an empty array. The hook
// sections are written last, so one named like a key above would replace it.
nlohmann::json ScriptRunner::Dump() {
    nlohmann::json j = nlohmann::json::object();
    j["scene"] = World::ActiveScene() ? World::ActiveScene()->name() : "";
    j["time"] = Time::time();
    j["frame"] = Time::frameCount();
    j["objects"] = SceneJson(World::ActiveScene());
    j["persistent"] = SceneJson(World::PersistentScene());
    j["settings"] = PlayerSettings::Dump();
    for (auto& [section, hook] : ScriptDumpHooks()) j[section] = hook();
    return j;
}

Vec2 ScriptRunner::WorldToCanvas(Vec2 world) {
    // Without a camera, the default view: 10.8 units across, centred on the origin.
    Camera* cam = Camera::main();
    CameraView view = cam ? cam->View() : CameraView{};
    return view.WorldToScreenPoint(world);
}

// The centre of a UI element's rectangle on the reference screen.
Vec2 ScriptRunner::ScreenCentre(const GameObject& g) {
    Vec3 local{0, 0, 0};
    // The step from pivot to centre in local units: a 200 x 100 rectangle with its pivot at (0, 0)
    // gives (100, 50), and a pivot of (0.5, 0.5) gives no offset.
    if (auto* r = g.GetComponent<UIRect>())
        local = {(0.5f - r->pivot.x) * r->size.x, (0.5f - r->pivot.y) * r->size.y, 0};
    Vec3 world = g.transform().TransformPoint(local);
    Canvas* root = nullptr;
    if (auto* r = g.GetComponent<UIRect>())
        if (Canvas* c = r->canvas()) root = c->rootCanvas();
    // Objects without a canvas, and canvases that are not in screen space, are placed through the
    // camera's view.
    if (!root || !root->IsScreenSpace()) return ScriptRunner::WorldToCanvas(world.xy());
    root->FollowCamera();
    return root->LocalToDrawing().Apply(root->transform().InverseTransformPoint(world).xy());
}

namespace {
// The field's value as a script writes it: a text bare, anything else as JSON.
std::string FieldText(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

bool SameValue(const nlohmann::json& v, const std::string& expected) {
    if (FieldText(v) == expected) return true;
    // Numbers match to a ten-thousandth (positions are floats).
    double want = 0;
    if (v.is_number() && ScriptRunner::ParseDouble(expected, want)) {
        double got = v.get<double>();
        // The tolerance grows with the expected value: 0.0001 up to 1, and 0.025 for 250.
        return std::abs(got - want) <= 1e-4 * std::max(1.0, std::abs(want));
    }
    return false;
}
}  // namespace

// Returns an empty string on a match, otherwise the message to report. The object's own keys are
// searched first, then its components in order, so a key that several components share is answered
// by the first of them. An object found at the path hides a dump section of the same name.
std::string ExpectField(const std::string& path, const std::string& field, const std::string& value) {
    nlohmann::json entry;
    if (GameObject* g = ScriptRunner::FindObject(path)) {
        entry = ObjectJson(*g);
        entry.erase("children");
        if (!entry.contains(field))
            for (auto& c : entry["components"])
                if (c.contains(field)) {
                    // The json assignment takes its argument by value, so c is copied before entry
                    // lets go of the array that holds it. The loop has to end here, since c and
                    // that array no longer exist afterwards.
                    entry = c;
                    break;
                }
    } else {
        auto hook = ScriptDumpHooks().find(path);
        if (hook == ScriptDumpHooks().end()) return "no object or dump section '" + path + "'";
        entry = hook->second();
    }
    if (!entry.is_object() || !entry.contains(field)) return path + " has no field '" + field + "'";
    const nlohmann::json& v = entry[field];
    if (SameValue(v, value)) return "";
    return path + " " + field + " is " + FieldText(v) + ", expected " + value;
}

// Sends a real press and release through Input, so that whatever covers the button has its effect,
// and uses a temporary listener to learn whether the click arrived. Only a missing object or
// button returns an error text.
std::string ClickButton(ScriptRunner& runner, const std::string& path) {
    GameObject* g = ScriptRunner::FindObject(path);
    if (!g) return "no object '" + path + "'";
    auto* button = g->GetComponent<Button>();
    if (!button) return "no button on '" + path + "'";
    if (!button->isActiveAndEnabled() || !button->interactable) {
        // As a player would find it: the touch does nothing. Not a script error.
        Log::Info("click " + path + ": the button is not active and interactable");
        return "";
    }
    // The frames run below can destroy the button, so it is reached through this reference and
    // tested again after them.
    Ref<Button> ref(button);
    bool clicked = false;
    int id = button->AddListener([&clicked] { clicked = true; });
    Vec2 at = ScriptRunner::ScreenCentre(*g);
    Input::PointerDown(0, at);
    // A frame between press and release lets the game see the two as separate events.
    runner.Frames(1);
    Input::PointerUp(0, at);
    runner.Frames(1);
    // The listener writes to a local variable, so it must be gone before this function returns.
    if (ref) ref->RemoveListener(id);
    if (!clicked && ref && ref->isActiveAndEnabled() && ref->interactable) {
        // Covered or off screen: press it directly so the script can go on.
        Log::Info("click " + path + ": not hit at its centre, clicked directly");
        ref->Click();
        runner.Frames(1);
    }
    return "";
}

// Like ClickButton, it treats an inactive control as a logged no-op, while a missing slider or a
// target outside the range returns an error text.
std::string DragSlider(ScriptRunner& runner, const std::string& path, float target) {
    GameObject* g = ScriptRunner::FindObject(path);
    if (!g) return "no object '" + path + "'";
    auto* slider = g->GetComponent<Slider>();
    if (!slider) return "no slider on '" + path + "'";
    if (!slider->isActiveAndEnabled() || !slider->interactable) {
        Log::Info("slider " + path + ": the slider is not active and interactable");
        return "";
    }
    // The ends are sorted because a slider may run backwards: minValue 10 and maxValue 0 accept 0
    // to 10.
    float lo = std::min(slider->minValue, slider->maxValue), hi = std::max(slider->minValue, slider->maxValue);
    if (target < lo || target > hi)
        return "value " + std::to_string(target) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi);
    // Press on the handle, move there in a few steps, let go: a finger's drag.
    Ref<Slider> ref(slider);
    // Both points are taken before the press, so the path stays fixed while the handle moves.
    Vec2 from = slider->ScreenPointOf(slider->value), to = slider->ScreenPointOf(target);
    Input::PointerDown(0, from);
    runner.Frames(1);
    constexpr int kSteps = 4;
    // With x going from 100 to 300 the moves land on 150, 200, 250 and 300. The loop stops early
    // if the slider is destroyed on the way.
    for (int i = 1; i <= kSteps && ref; ++i) {
        float t = static_cast<float>(i) / kSteps;
        Input::PointerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        runner.Frames(1);
    }
    // Released even when the slider is gone, so pointer 0 does not stay down for later script
    // commands.
    Input::PointerUp(0, to);
    runner.Frames(1);
    // The comparison is exact, so a small rounding difference from screen position to value is
    // logged too; it does not fail the script.
    if (ref && ref->value != target) Log::Info("slider " + path + ": the drag ended at " + std::to_string(ref->value));
    return "";
}

}  // namespace eng
