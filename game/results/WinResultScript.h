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
class Text;
}  // namespace eng

// The win screen: takes the rewards from the stage, hands the outcome to the
// game state at once, plays its entrance, lists the rewards one by one and
// only then lets the player confirm and go back to the stage map.
class WinResultScript : public eng::Component {
public:
    using RewardList = std::vector<RewardItemModel>;

    eng::Ref<eng::Image> mask;
    // Heading of the extra rewards; hidden until there are any.
    eng::Ref<eng::GameObject> extrarewardText;
    eng::Ref<eng::Image> Banner;
    eng::Ref<eng::Image> CanvasMask;
    eng::Ref<eng::Image> Crown;
    eng::Ref<eng::Image> LeftWing;
    eng::Ref<eng::Image> RightWing;
    eng::TemplateRef normalRewardPrefab;
    eng::Ref<eng::GameObject> normalRewardContainer;
    eng::Ref<eng::Button> btnConfirm;
    eng::TemplateRef extraRewardPrefab;
    eng::Ref<eng::GameObject> ExtraRewardContainer;
    // Sprite paths of the rare and legendary tile borders.
    std::string RareBorder;
    std::string LengdaryBorder;
    eng::Ref<BattleManager> BATTLE_MANAGER;

    // Called once by the battle on a fresh copy of the screen.
    void Init(BattleManager* battleManager);
    // The same from a stage and the player's piece (a battle without its
    // controller: tests, tools). A null player counts as 0 hit points.
    void Init(StageBase* stage, const ILife* player);

    eng::Routine show(RewardList list, RewardList normal, RewardList advance);
    eng::Routine setNormalReward(RewardList list, RewardList normal, RewardList advance);
    void setReward(const std::string& sprite, const RewardItemModel& model);
    void setExtraReward(const std::string& sprite, const RewardItemModel& model);
    void setBorder(eng::Image* border, const RewardItemModel& model);
    void Confirm();

    // True once the last tile is shown and the confirm button is wired.
    bool ConfirmReady() const { return confirmReady_; }

    void Fields(eng::FieldIO& io) override;

private:
    bool confirmReady_ = false;
    bool confirmed_ = false;
};
