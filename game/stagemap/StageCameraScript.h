#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The map's drag: one finger moves the near layer by its vertical movement
// times the frame time, kept between MinY and MaxY, and the far layer by 0.3
// of that step. MinY is 0 for a map one section tall; a taller map lowers it
// so the drag reaches the map's top (worked out from its pictures at start).
class StageCameraScript : public eng::Component {
public:
    static constexpr float MaxY = 127.f;
    static constexpr float FarRate = 0.3f;

    float CAM_Yspeed = 2;
    float currentSpeed = 0;
    eng::Ref<eng::GameObject> nearObject;
    eng::Ref<eng::GameObject> farObject;
    eng::Ref<eng::GameObject> test;
    float LimitY = 0;
    // The last step of each layer.
    float neary = 0;
    float farY = 0;
    float moveSpeed = 100;
    eng::Vec2 m_screenPos;
    float MinY = 0;

    void Start() override;
    // The lowest near-layer height at which the top of its pictures still
    // reaches the top of the view (never above 0).
    float MapMinY() const;

    void Update() override;
    // Moves the map to a height: the near layer up by -y kept within MinY..MaxY.
    void SetLimit(float y);

    void Fields(eng::FieldIO& io) override;

private:
    void MoveLayers(float nearStep, float farStep);
    eng::Vec2 lastTouch_;
    bool tracking_ = false;
};
