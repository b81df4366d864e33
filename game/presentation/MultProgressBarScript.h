#pragma once
#include "game/battle/ProgressBarBase.h"
#include "game/presentation/BattleTypes.h"

// Four bars, one per gem colour; a colour without goal has no bar.
class MultProgressBarScript : public ProgressBarBase {
public:
    eng::Ref<eng::UIRect> blueProgress, redProgress, yellowProgress, greenProgress;
    eng::Ref<eng::UIRect> blueContainer, redContainer, yellowContainer, greenContainer;
    // Segment models: hidden children of the bar.
    eng::Ref<eng::UIRect> blueSplit, redSplit, yellowSplit, greenSplit;
    int blueMax = 0, redMax = 0, yellowMax = 0, greenMax = 0;
    float splitHight = 0;
    float blueSplitWitdh = 0, redSplitWitdh = 0, yellowSplitWitdh = 0, greenSplitWitdh = 0;
    // Per colour, optional in the template: "n/goal" and a tick once full.
    eng::Ref<eng::Text> blueCount, redCount, yellowCount, greenCount;
    eng::Ref<eng::GameObject> blueTick, redTick, yellowTick, greenTick;
    int blueCollected = 0, redCollected = 0, yellowCollected = 0, greenCollected = 0;

    void Init(const std::vector<std::int32_t>& totalPower) override;
    void AddPower(const eng::TemplateRef<PowerBallBase>& powerPrefab, int power, CollectPowerColor color,
                  eng::Vec3 objPos) override;

    void Fields(eng::FieldIO& io) override;

private:
    eng::Routine setSplit();
    void ShowCounts();
};
