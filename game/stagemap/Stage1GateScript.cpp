/*
 * Draws one gate of the map as locked, open or finished. Awake finds the widgets, Init attaches
 * the tap and turns the stage status into a look, and ShowLook applies that look to button, arrow,
 * lock and number. An open gate also gets a bobbing arrow, for which PlaceArrow looks for a side
 * where it covers no neighbouring gate.
 */
#include "game/stagemap/Stage1GateScript.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/stagemap/GateWidget.h"

Stage1GateScript::Look Stage1GateScript::LookOf(StageStatus status) {
    switch (status) {
        case StageStatus::Unlocked:
            return Look::Open;
        case StageStatus::Finished:
            return Look::Finished;
        // Any status other than Unlocked or Finished counts as locked.
        default:
            return Look::Locked;
    }
}

// Has to run before Init, which sets wired_ even when btnGate is empty and would then never attach
// the tap.
void Stage1GateScript::Awake() {
    FindGateWidget(gameObject(), btnGate, ".");
    FindGateWidget(gameObject(), arrow, "arrow");
    FindGateWidget(gameObject(), lockImg, "lock");
    FindGateWidget(gameObject(), stageNumTxt, "num");
}

void Stage1GateScript::Init() {
    // Init may run again to refresh the look, but a second listener would select the stage twice
    // per tap. The listener reads look_ at the time of the tap, so one serves every later look.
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

void Stage1GateScript::PlaceArrow() {
    auto* a = arrow.Get();
    auto* parent = gameObject()->parent();
    if (!a || !parent) return;
    auto* obj = a->gameObject();
    // The home is read once, before the arrow is first moved; later its position may be one of the
    // other sides or a point in the bob.
    if (!arrowHomeKnown_) {
        arrowHomeKnown_ = true;
        arrowHome_ = obj->transform().localPosition();
    }
    auto* arrowRect = obj->GetComponent<eng::UIRect>();
    eng::Vec2 size = arrowRect ? arrowRect->size : eng::Vec2{64, 80};
    eng::Vec3 gate = transform().localPosition();
    float reach = arrowHome_.y;
    struct Place {
        eng::Vec3 offset;
        float rotation;  // the picture points down at 0
    };
    // In order of preference. With a home of (0, 70) the others are (-70, 0), (70, 0) and (0,
    // -70), each rotated so that the picture points at the gate.
    const Place places[] = {{arrowHome_, 0}, {{-reach, 0, 0}, 90}, {{reach, 0, 0}, -90}, {{0, -reach, 0}, 180}};
    auto clear = [&](const Place& pl) {
        bool turned = pl.rotation == 90 || pl.rotation == -90;
        // A quarter turn swaps width and height: a 64 by 80 arrow has halves of 32 and 40 upright,
        // 40 and 32 turned.
        eng::Vec2 half = turned ? eng::Vec2{size.y / 2, size.x / 2} : eng::Vec2{size.x / 2, size.y / 2};
        // The whole bob, from the place to 85 % of it.
        eng::Vec2 a0{gate.x + pl.offset.x, gate.y + pl.offset.y},
            a1{gate.x + 0.85f * pl.offset.x, gate.y + 0.85f * pl.offset.y};
        // The box covers both ends of the bob. For a gate at (0, 0), a home of (0, 70) and a 64 by
        // 80 arrow, it spans -32 to 32 across and 19.5 to 110 up.
        float x0 = std::min(a0.x, a1.x) - half.x, x1 = std::max(a0.x, a1.x) + half.x;
        float y0 = std::min(a0.y, a1.y) - half.y, y1 = std::max(a0.y, a1.y) + half.y;
        for (auto& other : parent->Children()) {
            if (other.get() == gameObject() || !other->activeSelf()) continue;
            auto* r = other->GetComponent<eng::UIRect>();
            // Only gates of this kind that have a rectangle can block the arrow; other siblings
            // may be covered.
            if (!r || !other->GetComponent<Stage1GateScript>()) continue;
            eng::Vec3 o = other->transform().localPosition();
            // The comparisons are strict, so boxes that merely touch do not count as overlapping.
            if (x0 < o.x + r->size.x / 2 && o.x - r->size.x / 2 < x1 && y0 < o.y + r->size.y / 2 &&
                o.y - r->size.y / 2 < y1)
                return false;
        }
        return true;
    };
    // The home place stays chosen when no side is clear.
    const Place* chosen = &places[0];
    for (auto& pl : places)
        if (clear(pl)) {
            chosen = &pl;
            break;
        }
    obj->transform().SetLocalPosition(chosen->offset);
    obj->transform().SetLocalRotation(chosen->rotation);
}

void Stage1GateScript::ShowLook(Look look) {
    look_ = look;
    // The old bob must stop before PlaceArrow sets a new position, or it would go on moving the
    // arrow.
    bob_.Cancel();
    auto* b = btnGate.Get();
    if (b) {
        b->SetInteractable(look != Look::Locked);
        const std::string& sprite =
            look == Look::Open ? openSprite : (look == Look::Finished ? finishedSprite : lockedSprite);
        // A look without a sprite name leaves the current picture in place.
        if (auto* img = b->GetComponent<eng::Image>(); img && !sprite.empty()) img->SetSprite(sprite);
    }
    if (auto* a = arrow.Get()) {
        a->SetActive(look == Look::Open);
        if (look == Look::Open) {
            PlaceArrow();
            auto* obj = a->gameObject();
            eng::Vec3 p = obj->transform().localPosition();
            // Swings between the chosen place and 85 % of it, for example 70 and 59.5. The factor
            // must match the one in PlaceArrow, which checks that same stretch for overlaps.
            bob_ = eng::Tween::MoveLocal(obj, {p.x * 0.85f, p.y * 0.85f, p.z}, 1.0f).SetLoopPingPong();
        }
    }
    if (auto* l = lockImg.Get()) l->SetActive(look == Look::Locked);
    if (auto* t = stageNumTxt.Get()) {
        t->SetActive(look != Look::Locked);
        t->SetText(std::to_string(stageNum));
    }
}

void Stage1GateScript::Fields(eng::FieldIO& io) {
    // The base class's fields are handled first, then this gate's own.
    StageGateBase::Fields(io);
    io("btnGate", btnGate)("arrow", arrow)("lockImg", lockImg)("stageNumTxt", stageNumTxt)(
        "lockedSprite", lockedSprite)("openSprite", openSprite)("finishedSprite", finishedSprite);
}

LIUYAN_COMPONENT(Stage1GateScript)
