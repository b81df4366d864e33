#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Routine.h"
#include "game/results/ResultScreenBase.h"

namespace eng {
class Image;
}  // namespace eng

// The win screen: takes the rewards from the stage, hands the outcome to the
// game state at once, plays its entrance, lists the rewards one by one and
// only then lets the player confirm and go back to the stage map.
class WinResultScript : public ResultScreenBase {
public:
    // Heading of the extra rewards; hidden until there are any.
    eng::Ref<eng::GameObject> extrarewardText;
    eng::Ref<eng::Image> CanvasMask;
    eng::TemplateRef<eng::Image> extraRewardPrefab;
    eng::Ref<eng::GameObject> ExtraRewardContainer;

    using ResultScreenBase::Init;
    void Init(StageBase* stage, const ILife* player) override;

    void setExtraReward(const std::string& sprite, const RewardItemModel& model);

    void Fields(eng::FieldIO& io) override;

protected:
    float OpenLook() override;
    void UnveilLook() override;
    void FinishLook() override;
};
