/*
 * Samples the first touch on each physics step while the battle is in its PlayerLink step, finds
 * the board object beneath it and offers it through OnLink; lifting the finger raises OnLinkOver.
 * If the finger moved since the previous sample, the straight segment between the two is tested
 * point by point, so objects crossed by a fast drag are offered too. Listeners may change the
 * battle's step or what can be touched, so both are looked at afresh between offers.
 */
#include "game/battle/BattleControllerManager.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleGemManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GemController.h"
#include "game/battle/ObjectBase.h"
#include "game/common/Global.h"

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
    BattleGemManager* board = BATTLE_MANAGER ? BATTLE_MANAGER->_battleGemManager.Get() : nullptr;
    eng::GameObject* container = board ? board->GemContainer.Get() : nullptr;
    if (!container) {
        // With no board container there is no cell to narrow the search, so the whole layer is
        // tested, then every listed object.
        if (eng::Collider2D* hit = eng::Physics2D::OverlapCollider(worldPoint, layermask)) return Owner(hit);
        if (BATTLE_MANAGER)
            for (auto& o : BATTLE_MANAGER->ObjList())
                if (o && o->CoversWhenSettled(worldPoint)) return o.Get();
        return nullptr;
    }
    // A touch target is smaller than its cell, so only the objects of the
    // cell under the point and of its neighbours can be under it.
    eng::Vec3 local = container->transform().InverseTransformPoint(eng::Vec3(worldPoint));
    // Rounds to the nearest cell centre: a point 2.4 cell widths from StartX belongs to column 2,
    // one at 2.6 to column 3.
    const auto cx = static_cast<int>(std::lround((local.x - Global::StartX) / Global::BattleBlockSplit));
    const auto cy = static_cast<int>(std::lround((local.y - Global::StartY) / Global::BattleBlockSplit));
    near_.clear();
    candidates_.clear();
    for (auto& ref : board->ObjList()) {
        ObjectBase* o = ref.Get();
        if (!o || std::abs(o->BattlePos.x - cx) > 1 || std::abs(o->BattlePos.y - cy) > 1) continue;
        near_.push_back(o);
        if (GemController* gc = o->Coll.Get()) candidates_.push_back(gc->coll.Get());
    }
    if (eng::Collider2D* hit = eng::Physics2D::OverlapCollider(worldPoint, layermask, candidates_)) return Owner(hit);
    // Nothing there yet may be something still growing into its cell.
    for (ObjectBase* o : near_)
        if (o->CoversWhenSettled(worldPoint)) return o;
    return nullptr;
}

ObjectBase* BattleControllerManager::Owner(eng::Collider2D* hit) {
    auto* gc = hit->GetComponent<GemController>();
    return gc ? gc->Parent.Get() : nullptr;
}

void BattleControllerManager::FixedUpdate() {
    BattleManager* bm = BATTLE_MANAGER;
    if (!bm || bm->CurrentStep != BattleManager::Step::PlayerLink || bm->Pause || eng::Input::touchCount() == 0) {
        // Forgetting the sample keeps a later touch from being joined by a line to where the
        // finger was before the interruption.
        hasPrevSample_ = false;
        return;
    }
    eng::Touch t = eng::Input::GetTouch(0);
    if (t.phase == eng::TouchPhase::Began || t.phase == eng::TouchPhase::Moved ||
        t.phase == eng::TouchPhase::Stationary) {
        eng::Vec2 world = ScreenToWorld(t.position);
        // A finger already down when linking begins has no earlier sample, so it is tested as a
        // single point, like a new touch.
        if (t.phase == eng::TouchPhase::Began || !hasPrevSample_) {
            if (ObjectBase* obj = HitTest(world)) OnLink.Invoke(obj);
        } else {
            LinkAlong(prevSample_, world);
        }
        prevSample_ = world;
        hasPrevSample_ = true;
    } else {
        // Any other closing phase drops the sample without raising OnLinkOver.
        if (t.phase == eng::TouchPhase::Ended) OnLinkOver.Invoke(nullptr);
        hasPrevSample_ = false;
    }
}

void BattleControllerManager::LinkAlong(eng::Vec2 from, eng::Vec2 to) {
    // Each crossed object in order, as if the finger had stopped on it; the
    // previous offer may have made the next one untouchable, so test afresh.
    eng::Vec2 d = to - from;
    // A drag of 0.5 units gives ceil(6.25) = 7 steps of about 0.07. The loop starts at 1 because
    // the previous sample was already tested; an unmoved finger gives n = 0 and one test at its
    // position.
    int n = static_cast<int>(std::ceil(d.Length() / kSegmentStep));
    ObjectBase* last = nullptr;
    for (int i = n == 0 ? 0 : 1; i <= n; ++i) {
        BattleManager* bm = BATTLE_MANAGER;
        // The previous OnLink may have ended the linking step or paused the battle; the remaining
        // points are then dropped.
        if (!bm || bm->CurrentStep != BattleManager::Step::PlayerLink || bm->Pause) return;
        float f = n == 0 ? 1.f : static_cast<float>(i) / static_cast<float>(n);
        ObjectBase* obj = HitTest(from + d * f);
        // Neighbouring points often hit the same object, which is offered once. Empty points leave
        // last alone, so a gap does not cause a second offer either.
        if (!obj || obj == last) continue;
        last = obj;
        OnLink.Invoke(obj);
    }
}
