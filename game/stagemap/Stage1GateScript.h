#pragma once
#include "engine/tween/Tween.h"
#include "game/stagemap/StageGateBase.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The gate of the map's areas: locked, open (with a bobbing arrow) or finished.
class Stage1GateScript : public StageGateBase {
public:
    eng::Ref<eng::Button> btnGate;
    eng::Ref<eng::Image> arrow;
    eng::Ref<eng::Image> lockImg;
    eng::Ref<eng::Text> stageNumTxt;
    // Pictures of the three looks; empty keeps the button's own.
    std::string lockedSprite;
    std::string openSprite;
    std::string finishedSprite;

    enum class Look { Locked, Open, Finished };
    static Look LookOf(StageStatus status);
    Look CurrentLook() const { return look_; }

    void Awake() override;
    void Init() override;

    void Fields(eng::FieldIO& io) override;

    // Where the arrow stands: above the gate, or beside it when another gate is in the way.
    void PlaceArrow();

private:
    bool arrowHomeKnown_ = false;
    eng::Vec3 arrowHome_;
    void ShowLook(Look look);
    Look look_ = Look::Locked;
    bool wired_ = false;
    eng::TweenHandle bob_;
};
