#include "game/stagemap/Stage1GateScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

Stage1GateScript::Look Stage1GateScript::LookOf(StageStatus status) {
    switch (status) {
        case StageStatus::Unlocked:
            return Look::Open;
        case StageStatus::Finished:
            return Look::Finished;
        default:
            return Look::Locked;
    }
}

void Stage1GateScript::Awake() {
    FindGateWidget(gameObject(), btnGate, ".");
    FindGateWidget(gameObject(), arrow, "arrow");
    FindGateWidget(gameObject(), lockImg, "lock");
    FindGateWidget(gameObject(), stageNumTxt, "num");
}

void Stage1GateScript::Init() {
    if (!wired_) {
        wired_ = true;
        if (auto* b = btnGate.Get()) {
            b->AddListener(
                [this] {
                    if (look_ != Look::Locked) SelectStage();
                },
                this);
        }
    }
    ShowLook(LookOf(stageStatus_));
}

void Stage1GateScript::ShowLook(Look look) {
    look_ = look;
    bob_.Cancel();
    auto* b = btnGate.Get();
    if (b) {
        b->SetInteractable(look != Look::Locked);
        const std::string& sprite =
            look == Look::Open ? openSprite : (look == Look::Finished ? finishedSprite : lockedSprite);
        if (auto* img = b->gameObject()->GetComponent<eng::Image>(); img && !sprite.empty()) img->SetSprite(sprite);
    }
    if (auto* a = arrow.Get()) {
        a->gameObject()->SetActive(look == Look::Open);
        if (look == Look::Open) {
            auto* obj = a->gameObject();
            eng::Vec3 p = obj->transform().localPosition();
            bob_ = eng::Tween::MoveLocalY(obj, p.y * 0.85f, 1.0f).SetLoopPingPong();
        }
    }
    if (auto* l = lockImg.Get()) l->gameObject()->SetActive(look == Look::Locked);
    if (auto* t = stageNumTxt.Get()) {
        t->gameObject()->SetActive(look != Look::Locked);
        t->SetText(std::to_string(stageNum));
    }
}

void Stage1GateScript::Fields(eng::FieldIO& io) {
    StageGateBase::Fields(io);
    io("btnGate", btnGate)("arrow", arrow)("lockImg", lockImg)("stageNumTxt", stageNumTxt)(
        "lockedSprite", lockedSprite)("openSprite", openSprite)("finishedSprite", finishedSprite);
}

LIUYAN_COMPONENT(Stage1GateScript)
