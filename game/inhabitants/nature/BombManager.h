#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "game/inhabitants/nature/NatureBase.h"
#include "game/presentation/AttackMapsScript.h"

namespace eng {
class ParticleSystem;
class Text;
}  // namespace eng

// The plain bomb: counts down once per round and, at 0, blasts the square
// around it ring by ring, leaving a hidden object in every cleared cell.
class BombManager : public NatureBase {
public:
    eng::Ref<eng::ParticleSystem> ps;
    eng::Ref<eng::Text> CDText;
    eng::AudioClipRef CDClip;
    eng::Ref<eng::GameObject> explo1;
    eng::Ref<eng::GameObject> explo2;
    eng::TemplateRef exploWound;
    eng::AudioClipRef exploClip;
    eng::TemplateRef hiddenTemplate;
    std::int32_t time = 10;
    std::int32_t range = 9;
    AttackMapsScript::MapType mapType = AttackMapsScript::MapType::Square;

    std::string GetName() override { return ""; }
    std::string GetDesc() override { return ""; }
    // Exactly three tags: countdown, radius, unused. Anything else keeps the defaults.
    void SetTag(const std::vector<std::int32_t>& tags) override;
    void Init() override;
    bool CheckRunning() override { return true; }
    void Running(int index) override;
    void ShowInfo() override;
    void OnDestroy() override;

    eng::Routine explo();
    eng::Routine destory();
    eng::Routine RunningOver(float delay);

    // Seconds between two rings of a blast of radius r (none for r <= 0).
    static float RingDelay(int r);

    void Fields(eng::FieldIO& io) override;

private:
    // Reports this bomb's turn once; also when another blast removes it mid-turn.
    void FinishTurn();
    bool turnPending_ = false;
    eng::Ref<BattleManager> turnManager_;
};
