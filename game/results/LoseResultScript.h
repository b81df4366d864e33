#pragma once
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/battle/RewardItemModel.h"

class BattleManager;
class ILife;
class StageBase;

namespace eng {
class Button;
class Image;
}  // namespace eng

// The lose screen: the few gem materials of a lost battle, handed to the game
// state at once, then the way back to the stage map.
class LoseResultScript : public eng::Component {
public:
    using RewardList = std::vector<RewardItemModel>;

    eng::Ref<eng::Image> mask;
    eng::Ref<eng::Image> Banner;
    eng::Ref<eng::Image> Crown;
    eng::Ref<eng::Image> LeftWing;
    eng::Ref<eng::Image> RightWing;
    eng::TemplateRef normalRewardPrefab;
    eng::Ref<eng::GameObject> normalRewardContainer;
    eng::Ref<eng::Button> btnConfirm;
    std::string RareBorder;
    std::string LengdaryBorder;
    // The frame that unfolds.
    eng::Ref<eng::GameObject> border;
    eng::Ref<BattleManager> BATTLE_MANAGER;

    // Called once by the battle (after the player's death animation).
    void Init(BattleManager* battleManager);
    // The same from a stage and the player's piece (tests, tools).
    void Init(StageBase* stage, const ILife* player);

    // A battle lost before any colour was collected has an empty list.
    eng::Routine show(RewardList list);
    eng::Routine setNormalReward(RewardList list);
    void setReward(const std::string& sprite, const RewardItemModel& model);
    void setBorder(eng::Image* border, const RewardItemModel& model);
    void Confirm();

    bool ConfirmReady() const { return confirmReady_; }

    void Fields(eng::FieldIO& io) override;

private:
    bool confirmReady_ = false;
    bool confirmed_ = false;
};
