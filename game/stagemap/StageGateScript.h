#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/progress/ItemEnums.h"

class StageSceneManager;

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// A second gate kind, standalone and mirrorable. Its taps open no battle: an
// open gate only logs "click". The map itself uses Stage1GateScript.
class StageGateScript : public eng::Component {
public:
    eng::Ref<eng::Button> btnGate;
    eng::Ref<eng::Image> arrow;
    eng::Ref<eng::Image> lockImg;
    eng::Ref<eng::Text> stageNumTxt;
    std::int32_t area = 1;
    std::int32_t stageNum = 1;
    bool mirrior = false;

    StageStatus stageStatus() const { return stageStatus_; }
    StageSceneManager* Manager() const { return manager_.Get(); }
    const std::string& StageTag() const { return stageTag_; }

    void Awake() override;
    void Start() override;
    void Refresh();
    void Init();

    void Fields(eng::FieldIO& io) override;

private:
    StageStatus stageStatus_ = StageStatus::Lock;
    eng::Ref<StageSceneManager> manager_;
    std::string stageTag_;
    bool wired_ = false;
    eng::TweenHandle bob_;
};
