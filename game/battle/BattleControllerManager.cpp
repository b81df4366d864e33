#include "game/battle/BattleControllerManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GemController.h"
#include "game/battle/ObjectBase.h"

LIUYAN_COMPONENT(BattleControllerManager)

namespace {
eng::Vec2 ScreenToWorld(eng::Vec2 screen) {
    if (auto* cam = eng::Camera::main()) return cam->ScreenToWorldPoint(eng::Vec3(screen.x, screen.y, 0)).xy();
    return screen;
}
}  // namespace

void BattleControllerManager::Init(BattleManager* battleManager) {
    BATTLE_MANAGER = battleManager;
    layermask = eng::CollisionLayers::Mask("ObjController");
}

ObjectBase* BattleControllerManager::HitTest(eng::Vec2 worldPoint) const {
    eng::Collider2D* hit = eng::Physics2D::OverlapCollider(worldPoint, layermask);
    if (!hit) return nullptr;
    auto* gc = hit->gameObject()->GetComponent<GemController>();
    if (!gc) return nullptr;
    return gc->Parent.Get();
}

void BattleControllerManager::FixedUpdate() {
    BattleManager* bm = BATTLE_MANAGER;
    if (!bm || bm->CurrentStep != BattleManager::Step::PlayerLink || bm->Pause) return;
    if (eng::Input::touchCount() == 0) return;
    eng::Touch t = eng::Input::GetTouch(0);
    if (t.phase == eng::TouchPhase::Began || t.phase == eng::TouchPhase::Moved ||
        t.phase == eng::TouchPhase::Stationary) {
        if (ObjectBase* obj = HitTest(ScreenToWorld(t.position))) OnLink.Invoke(obj);
    } else if (t.phase == eng::TouchPhase::Ended) {
        OnLinkOver.Invoke(nullptr);
    }
}
