/*
 * Shows one gate as locked, open or finished from the player's records. Start calls Refresh, which
 * works out the status and stage tag, and Init then applies them to the widgets Awake has looked
 * up. Init may run again after a later Refresh, so its steps are written to bear repeating.
 */
#include "game/stagemap/StageGateScript.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stagemap/GateWidget.h"
#include "game/stagemap/StageGateBase.h"
#include "game/stagemap/StageSceneManager.h"

void StageGateScript::Awake() {
    FindGateWidget(gameObject(), btnGate, ".");
    FindGateWidget(gameObject(), arrow, "arrow");
    FindGateWidget(gameObject(), lockImg, "lock");
    FindGateWidget(gameObject(), stageNumTxt, "num");
}

void StageGateScript::Start() { Refresh(); }

void StageGateScript::Refresh() {
    manager_ = StageSceneManager::Find();
    stageTag_.clear();
    stageStatus_ = GateStatusFromRecords(area, stageNum, stageTag_);
    Init();
}

void StageGateScript::Init() {
    bool open = stageStatus_ == StageStatus::Unlocked;
    bool finished = stageStatus_ == StageStatus::Finished;
    // A status that is neither open nor finished counts as locked, so an unexpected value disables
    // the button and shows the lock.
    bool locked = !open && !finished;
    // The ping-pong loop has no end of its own; without this a second Init would start another
    // tween against the first.
    bob_.Cancel();
    if (auto* b = btnGate.Get()) {
        b->SetInteractable(!locked);
        if (!wired_) {
            wired_ = true;
            b->AddListener(
                [this] {
                    // The status is read at tap time, so the single listener stays right after a
                    // later Refresh.
                    if (stageStatus_ == StageStatus::Unlocked) eng::Log::Info("click");
                },
                this);
        }
    }
    if (auto* a = arrow.Get()) {
        a->SetActive(open);
        if (open) {
            auto* obj = a->gameObject();
            // Bobs between the arrow's present world height and 95% of it, such as 100 and 95.
            bob_ = eng::Tween::MoveY(obj, obj->transform().position().y * 0.95f, 2.0f).SetLoopPingPong();
        }
    }
    if (auto* l = lockImg.Get()) l->SetActive(locked);
    if (auto* t = stageNumTxt.Get()) {
        t->SetActive(!locked);
        t->SetText(std::to_string(stageNum));
    }
    if (mirrior) {
        // Turned about the vertical axis: a mirror in x.
        if (auto* b = btnGate.Get()) {
            auto& tr = b->transform();
            eng::Vec3 s = tr.localScale();
            // Taking the absolute value first keeps a repeated Init from turning the gate back: 1
            // becomes -1, and -1 stays -1.
            tr.SetLocalScale({-std::abs(s.x), s.y, s.z});
        }
        if (auto* t = stageNumTxt.Get()) {
            auto& tr = t->transform();
            tr.SetLocalPosition({20, tr.localPosition().y, tr.localPosition().z});
        }
        if (auto* l = lockImg.Get()) {
            auto& tr = l->transform();
            tr.SetLocalPosition({18, tr.localPosition().y, tr.localPosition().z});
        }
    }
}

void StageGateScript::Fields(eng::FieldIO& io) {
    io("btnGate", btnGate)("arrow", arrow)("lockImg", lockImg)("stageNumTxt", stageNumTxt)("area", area)(
        "stageNum", stageNum)("mirrior", mirrior);
}

LIUYAN_COMPONENT(StageGateScript)
