/*
 * Runs the stage map: Start draws the hearts, centres the map on the gate GateToShow picks, and
 * wires the buttons and the back key. The ways out, to the battle, the camp or the start screen,
 * share CanOperat: the first one taken clears it, and later taps are ignored while the scene
 * changes. StageSelect leaves the chosen stage in GameManager, where GateToShow finds it when the
 * map opens again. Update deals separately with taps on locked gates, which bring up a hint and
 * leave the scene alone.
 */
#include "game/stagemap/StageSceneManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/BackStack.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRect.h"
#include "game/common/SceneHelper.h"
#include "game/presentation/FloatingHint.h"
#include "game/presentation/HeartRowHelper.h"
#include "game/presentation/PlayerHeartScript.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "game/progress/Local.h"
#include "game/services/ComplianceService.h"
#include "game/stagemap/StageCameraScript.h"
#include "game/stagemap/StageGateBase.h"
#include "game/state/GameManager.h"

StageSceneManager* StageSceneManager::Find() {
    auto* scene = eng::World::ActiveScene();
    if (!scene) return nullptr;
    for (auto& root : scene->Roots())
        if (auto* m = root->GetComponentInChildren<StageSceneManager>(true)) return m;
    return nullptr;
}

void StageSceneManager::Awake() { GameManager::Instance().EnsureLoaded(); }

void StageSceneManager::Start() {
    // A second run would add the button listeners and the back key handler again.
    if (started_) return;
    started_ = true;
    if (!CameraManager)
        if (auto* scene = eng::World::ActiveScene())
            for (auto& root : scene->Roots())
                if (auto* cam = root->GetComponentInChildren<StageCameraScript>(true)) {
                    // A camera set in the scene is kept; this search runs when there is none, and
                    // the first one found is taken.
                    CameraManager = cam;
                    break;
                }
    RefreshHp();
    // FocusOn works out the map's limits itself when the camera's own Start has not run yet, so
    // the order of the two Starts does not matter. With no gate to show, the map stays where it
    // is.
    if (auto* cam = CameraManager.Get())
        if (auto* gate = GateToShow()) cam->FocusOn(gate->transform().position());
    if (auto* b = btnCamp.Get()) b->AddListener([this] { JumpCamp(); }, this);
    if (auto* b = btnBack.Get()) b->AddListener([this] { Back(); }, this);
    if (auto* b = btnHearts.Get()) b->AddListener([this] { JumpCabin(); }, this);
    if (auto* r = redPoint.Get())
        r->gameObject()->SetActive(GameManager::Instance().CheckPointByType(ItemType::BuildingBlueprint));
    // Escape and the back key: back to the start screen, as the back button.
    // The stack calls only while this component lives.
    eng::BackStack::Push(
        this,
        [this] {
            Back();
            return true;
        },
        eng::BackStack::ScreenLevel);
}

StageGateBase* StageSceneManager::GateToShow() const {
    std::vector<StageGateBase*> gates;
    if (auto* scene = eng::World::ActiveScene())
        for (auto& root : scene->Roots())
            for (auto* g : root->GetComponentsInChildren<StageGateBase>(true)) gates.push_back(g);
    // Asks the records rather than the gate's own stageStatus, which still has its default of Lock
    // until the gate has refreshed.
    auto status = [](const StageGateBase* g) {
        std::string tag;
        return GateStatusFromRecords(g->area, g->stageNum, tag);
    };
    auto find = [&](int area, int stage) -> StageGateBase* {
        for (auto* g : gates)
            if (g->area == area && g->stageNum == stage) return g;
        return nullptr;
    };
    int area = 0, stage = 0;
    // Both numbers must be read: "1-3" gives area 1, stage 3. An empty or different text, or a
    // stage with no gate on this map, falls through to the search below.
    if (std::sscanf(GameManager::Instance().CurrentBattleStage.c_str(), "%d-%d", &area, &stage) == 2)
        if (auto* played = find(area, stage)) {
            auto* next = find(area, stage + 1);
            // After 1-3 the map opens at 1-4 if that gate is open and not yet finished; if 1-4 is
            // locked, finished or absent, it stays at 1-3.
            return next && status(next) == StageStatus::Unlocked ? next : played;
        }
    // Not played yet this time: the open gate a win opened last, else the first open one.
    StageGateBase* newest = nullptr;
    StageGateBase* first = nullptr;
    // Orders by area first, then by stage, so 1-9 comes before 2-1.
    auto before = [](const StageGateBase* a, const StageGateBase* b) {
        return a->area != b->area ? a->area < b->area : a->stageNum < b->stageNum;
    };
    for (auto* g : gates) {
        if (status(g) != StageStatus::Unlocked) continue;
        // An area's first stage can be open without any win, so it does not count as newest. With
        // 1-4 and 3-1 open, newest is 1-4; with just 2-1 and 3-1 open, newest stays null and first
        // gives 2-1.
        if (g->stageNum > 1 && (!newest || before(newest, g))) newest = g;
        if (!first || before(g, first)) first = g;
    }
    return newest ? newest : first;
}

std::string StageSceneManager::LockedHint(const StageGateBase* gate) {
    if (!gate) return "";
    std::string tag;
    // A first stage has no earlier stage in its area to name, so it gets no hint even when locked.
    // Update also relies on the empty text to pass over a gate.
    if (GateStatusFromRecords(gate->area, gate->stageNum, tag) != StageStatus::Lock || gate->stageNum <= 1) return "";
    std::string text = Local::GetUILocal(UIText::GateLocked);
    // Names the stage just before this one: for gate 2-5 the {0} in the text becomes 2-4.
    const std::string key = std::to_string(gate->area) + "-" + std::to_string(gate->stageNum - 1);
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, key);
    return text;
}

eng::Text* StageSceneManager::ShownHint() const {
    auto* h = FloatingHint::Shown(gameObject());
    return h ? h->GetComponentInChildren<eng::Text>() : nullptr;
}

void StageSceneManager::Update() {
    if (eng::Input::touchCount() == 0 || eng::BackStack::DialogOpen()) return;
    eng::Touch t = eng::Input::GetTouch(0);
    if (t.phase == eng::TouchPhase::Began) {
        pressed_ = true;
        pressedAt_ = t.position;
        return;
    }
    // A release counts only if its press was seen here, so a finger that went down while a dialog
    // was open gives no tap.
    if (t.phase != eng::TouchPhase::Ended || !pressed_) return;
    pressed_ = false;
    // A tap, not the end of a drag.
    if ((t.position - pressedAt_).Length() > 30) return;
    if (auto* scene = eng::World::ActiveScene())
        for (auto& root : scene->Roots())
            for (auto* gate : root->GetComponentsInChildren<StageGateBase>()) {
                auto* rect = gate->gameObject()->GetComponent<eng::UIRect>();
                if (!rect || LockedHint(gate).empty()) continue;
                eng::Vec2 at = eng::UI::WorldToScreenPoint(gate->transform().position());
                eng::Vec2 corner = eng::UI::WorldToScreenPoint(
                    gate->transform().TransformPoint({rect->size.x / 2, rect->size.y / 2, 0}));
                // Centre and corner are projected separately, so the gate's scale and the view's
                // zoom are already in the result. With the centre at x 500 and the corner at x
                // 560, half is 60 and taps from 440 to 560 hit. The absolute value keeps the size
                // positive for a flipped gate. The gate's position is taken as the middle of its
                // rect.
                eng::Vec2 half{std::fabs(corner.x - at.x), std::fabs(corner.y - at.y)};
                if (std::fabs(t.position.x - at.x) <= half.x && std::fabs(t.position.y - at.y) <= half.y) {
                    ShowHint(gate);
                    return;
                }
            }
}

void StageSceneManager::ShowHint(StageGateBase* gate) {
    FloatingHint::Show(gameObject(), eng::UI::WorldToScreenPoint(gate->transform().position()), LockedHint(gate));
}

void StageSceneManager::RefreshHp() {
    HeartRowHelper::Layout(heartContainer.Get(), heartPrefab, playerHearts);
    // The hearts' own plate, clear of the scenery: from just left of the first to just right of the last.
    auto* plate = heartPlate.Get();
    auto* row = heartContainer.Get();
    if (!plate || !row) return;
    float n = static_cast<float>(playerHearts.size());
    // With no hearts the plate would be an empty strip, so it is hidden.
    plate->gameObject()->SetActive(n > 0);
    eng::Vec3 at = row->transform().localPosition();
    // With the pivot at the left middle, the position set below is the plate's left edge and more
    // hearts widen it to the right only.
    plate->pivot = {0, 0.5f};
    // 80 units a heart and 30 spare: three hearts give a width of 270.
    plate->SetSize({80.f * n + 30.f, 104.f});
    // Both positions are local, so the plate lines up with the row only while their parents stand
    // in the same place.
    plate->transform().SetLocalPosition({at.x + 20.f, at.y - 120.f, at.z});
}

void StageSceneManager::StageSelect(StageGateBase* sender) {
    if (!sender || !CanOperat) return;
    auto* back = MainBackHelper::GetMainBack();
    if (back) back->ChangeBattle();
    CanOperat = false;
    auto& gm = GameManager::Instance();
    // The same "area-stage" form that GateToShow reads back, such as "2-3". Stage and tag are both
    // stored before the jump starts.
    gm.CurrentBattleStage = std::to_string(sender->area) + "-" + std::to_string(sender->stageNum);
    gm.CurrentBattleStageTag = sender->StageTag();
    if (back) back->Jump(SceneHelper::BattleSceneName);
}

void StageSceneManager::ConfirmPos(StageGateBase*) {}

void StageSceneManager::JumpCamp() {
    if (!CanOperat) return;
    CanOperat = false;
    if (auto* back = MainBackHelper::GetMainBack()) back->Jump(SceneHelper::CampSceneName);
}

void StageSceneManager::JumpCabin() {
    // Checked here as well as in JumpCamp, so an ignored tap does not leave OpenCabinInCamp set.
    // CanOperat must stay true here, or JumpCamp would refuse to go.
    if (!CanOperat) return;
    GameManager::Instance().OpenCabinInCamp = true;
    JumpCamp();
}

void StageSceneManager::Back() {
    // Comes before the logout, so the back button and the back key used in quick succession log
    // out once.
    if (!CanOperat) return;
    CanOperat = false;
    ComplianceService::LogOut();
    if (auto* back = MainBackHelper::GetMainBack()) back->Jump(SceneHelper::LogoSceneName);
}

void StageSceneManager::Fields(eng::FieldIO& io) {
    io("heartPlate", heartPlate)("btnHearts", btnHearts);
    io("heartContainer", heartContainer)("heartPrefab", heartPrefab)("btnCamp", btnCamp)("btnBack", btnBack)(
        "CameraManager", CameraManager)("redPoint", redPoint);
}

LIUYAN_COMPONENT(StageSceneManager)
