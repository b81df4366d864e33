#pragma once
#include <string>

#include "game/battle/ProgressBarBase.h"
#include "game/presentation/BattleTypes.h"

// One bar of coloured segments; every collected object adds one unit.
class SinglePowerBar : public ProgressBarBase {
public:
    // Segment models: hidden children of the bar, copied into the container.
    eng::Ref<eng::UIRect> split;
    eng::Ref<eng::UIRect> redsplit;
    eng::Ref<eng::UIRect> yellowsplit;
    eng::Ref<eng::UIRect> bluesplit;
    eng::Ref<eng::UIRect> greensplit;
    eng::Ref<eng::UIRect> container;
    CollectPowerColor lastColor{};
    eng::Ref<eng::UIRect> lastSplit;
    float splitHight = 0;
    float singleWidth = 0;
    // "collected/goal", counted as the balls land; optional in the template.
    eng::Ref<eng::Text> countText;
    int collected = 0;

    void Init(const std::vector<std::int32_t>& totalPower) override;
    void AddPower(const eng::TemplateRef<PowerBallBase>& powerPrefab, int power, CollectPowerColor color,
                  eng::Vec3 objPos) override;
    void setPowerBar(int power, CollectPowerColor color);
    // Widths of the segments in the container, first to last.
    std::vector<float> SegmentWidths() const;
    // Replaces the count (the boss stage shows its boss here once it comes).
    void SetCountOverride(const std::string& text);

    void Fields(eng::FieldIO& io) override;

private:
    void ShowCount();
    float FilledWidth() const;
    bool overridden_ = false;
};
