/*
 * Keeps a sign that names the nearest area still above the camera's view. Start picks the lowest
 * gate of each named area, and from then on every update compares just those gates with the top of
 * the view. The area found is held in shown_, which drives the plate's visibility and text and
 * tells a tap where to scroll.
 */
#include "game/stagemap/AreaSignScript.h"

#include <algorithm>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/Local.h"
#include "game/stagemap/StageCameraScript.h"
#include "game/stagemap/StageGateBase.h"

std::string AreaSignScript::AreaName(int area) {
    switch (area) {
        case 1:
            return Local::GetUILocal(UIText::Area1Name);
        case 2:
            return Local::GetUILocal(UIText::Area2Name);
        default:
            return "";
    }
}

void AreaSignScript::Start() {
    if (!CameraManager)
        if (auto* scene = eng::World::ActiveScene()) CameraManager = scene->FindObjectOfType<StageCameraScript>(true);
    firsts_.clear();
    if (auto* scene = eng::World::ActiveScene())
        for (auto* g : scene->FindObjectsOfType<StageGateBase>(true)) {
            // An empty name marks an area that gets no sign, so its gates are not tracked.
            if (AreaName(g->area).empty()) continue;
            auto it =
                std::find_if(firsts_.begin(), firsts_.end(), [&](auto& r) { return r.Get() && r->area == g->area; });
            if (it == firsts_.end())
                firsts_.emplace_back(g);
            else if (g->transform().position().y < (*it)->transform().position().y)
                *it = g;
        }
    if (auto* b = btnSign.Get()) b->AddListener([this] { ShowArea(); }, this);
    Refresh();
}

void AreaSignScript::Update() { Refresh(); }

int AreaSignScript::AreaAbove() const {
    // Used as it is when no main camera is found; otherwise the top is the camera's height plus
    // its orthographic size.
    float top = 63.5f;
    if (auto* cam = eng::GameObject::FindWithTag("MainCamera")) {
        top = cam->transform().position().y;
        if (auto* c = cam->GetComponent<eng::Camera>()) top += c->orthographicSize;
    }
    int area = 0;
    float lowest = std::numeric_limits<float>::max();
    for (auto& ref : firsts_) {
        auto* first = ref.Get();
        if (!first) continue;
        float y = first->transform().position().y;
        // With the top at 63.5 the limit is 47.5: a gate at 50 still counts as above the view, one
        // at 47.5 does not. If several areas qualify, the one with the lowest first gate wins.
        if (y > top - InViewMargin && y < lowest) {
            lowest = y;
            area = first->area;
        }
    }
    return area;
}

void AreaSignScript::Refresh() {
    const int area = AreaAbove();
    // The plate is touched only when the area changes. As shown_ starts at -1, the first call
    // always goes through, even for area 0.
    if (area == shown_) return;
    shown_ = area;
    // The plate is this object's children, so the script keeps running while it is away.
    for (auto& child : gameObject()->Children()) child->SetActive(area != 0);
    if (auto* b = btnSign.Get()) b->interactable = area != 0;
    if (auto* t = nameTxt.Get()) t->SetText(AreaName(area));
}

void AreaSignScript::ShowArea() {
    auto* cam = CameraManager.Get();
    // Covers both -1, before the first refresh, and 0, no area above.
    if (shown_ <= 0 || !cam) return;
    for (auto& ref : firsts_)
        if (auto* gate = ref.Get(); gate && gate->area == shown_)
            cam->ScrollTo(gate->transform().position(), ScrollSeconds);
}

void AreaSignScript::Fields(eng::FieldIO& io) {
    io("nameTxt", nameTxt)("btnSign", btnSign)("CameraManager", CameraManager);
}

LIUYAN_COMPONENT(AreaSignScript)
