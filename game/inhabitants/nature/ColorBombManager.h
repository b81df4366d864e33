#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/inhabitants/nature/NatureBase.h"
#include "game/presentation/AttackMapsScript.h"
#include "game/stages/StageBase.h"

namespace eng {
class ParticleSystem;
class Text;
}  // namespace eng

// The colour bomb: counts down on its colour's power-full events and, at 0,
// blasts in the next lifeless objects' turn. Its blast spares bombs, only
// wounds elite and boss monsters, and leaves the holes to the refill.
class ColorBombManager : public NatureBase {
public:
    eng::Ref<eng::ParticleSystem> ps;
    eng::Ref<eng::Text> CDText;
    eng::AudioClipRef CDClip;
    eng::Ref<eng::GameObject> explo1;
    eng::Ref<eng::GameObject> explo2;
    eng::TemplateRef exploWound;
    eng::AudioClipRef exploClip;
    std::int32_t time = 10;
    std::int32_t range = 9;
    AttackMapsScript::MapType mapType = AttackMapsScript::MapType::Square;
    CollectPowerColor BombColor = CollectPowerColor::None;
    eng::TemplateRef powerballTemplate;

    std::string GetName() override { return ""; }
    std::string GetDesc() override { return ""; }
    void SetTag(const std::vector<std::int32_t>& tags) override;
    // Subscribes to the stage's power-full event.
    void Init() override;
    bool CheckRunning() override { return true; }
    void Running(int index) override;
    void ShowInfo() override;
    void OnDestroy() override;
    void OnPowerFull(StageBase* sender, eng::Vec3 objPos, CollectPowerColor color);

    eng::Routine explo();
    eng::Routine destory();
    eng::Routine RunningOver(float delay);

    void Fields(eng::FieldIO& io) override;

private:
    void FinishTurn();
    bool turnPending_ = false;
    eng::Ref<BattleManager> turnManager_;
    // Broken when the bomb is destroyed, so it never hears the event again.
    StageBase::PowerStatusDelegate::Connection powerFull_;
};
