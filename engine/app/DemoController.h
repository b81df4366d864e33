#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class Animator;
class Button;
class LineRenderer;
class ParticleSystem;
class Text;

// Drives the demonstration scene: a tweened slime, a ticking routine, a
// button that counts clicks with a sound and sparks, a waving polyline with a
// scrolling texture, and a hero whose animator jumps on each tick. The parts
// are named by their paths in the scene, since they sit under different roots
// (the canvas is a root of its own).
class DemoController : public Component {
public:
    std::string mover, status, clickLabel, button, sparks, line, hero;
    AudioClipRef clickClip;
    float moveRange = 3;
    float tickSeconds = 1;

    int Ticks() const { return ticks_; }
    int Clicks() const { return clicks_; }

    void Start() override;
    void Update() override;
    void Fields(FieldIO& io) override;

private:
    Routine Tick();
    void OnClick();

    Ref<GameObject> mover_;
    Ref<Text> status_;
    Ref<Text> clickLabel_;
    Ref<Button> button_;
    Ref<ParticleSystem> sparks_;
    Ref<LineRenderer> line_;
    Ref<Animator> hero_;
    int ticks_ = 0;
    int clicks_ = 0;
    std::vector<Vec3> lineRest_;
};

}  // namespace eng
