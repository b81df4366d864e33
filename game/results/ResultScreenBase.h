#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/battle/RewardItemModel.h"

class BattleManager;
class ILife;
class StageBase;

namespace eng {
class Button;
class Image;
}  // namespace eng

// What the win and lose screens have in common: banner, crown and wings of the
// entrance, the row of normal reward tiles and the single way back to the map.
class ResultScreenBase : public eng::Component {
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
    // Sprite paths of the rare and legendary tile borders.
    std::string RareBorder;
    std::string LengdaryBorder;
    eng::Ref<BattleManager> BATTLE_MANAGER;

    // Called once by the battle on a fresh copy of the screen.
    void Init(BattleManager* battleManager);
    // The same from a stage and the player's piece (a battle without its
    // controller: tests, tools). A null player counts as 0 hit points.
    virtual void Init(StageBase* stage, const ILife* player) = 0;

    void setReward(const std::string& sprite, const RewardItemModel& model);
    void setBorder(eng::Image* border, const RewardItemModel& model);
    void Confirm();

    // True once the last tile is shown and the confirm button is wired.
    bool ConfirmReady() const { return confirmReady_; }
    // Whether the battle's outcome reached the save files.
    bool OutcomeSaved() const { return outcomeSaved_; }

protected:
    using TileSetter = std::function<void(const std::string&, const RewardItemModel&)>;

    // Fades in mask and banner, hides the wings turned out and the crown
    // lowered; returns the crown's own position.
    eng::Vec3 BeginEntrance();
    // Crown back up and wings folding in, both over 0.5 s at most.
    void RaiseCrownAndWings(eng::Vec3 crownPos);
    // One tile per entry that has a picture, 0.3 s apart; the rest are
    // skipped without a pause.
    eng::Routine ShowTiles(RewardList list, TileSetter set);
    // Until now the confirm button does nothing.
    void WireConfirm();
    // Hands the outcome to the game state before the first tile appears.
    // When it was not stored the save layer has told the player (a notice
    // over this screen) and OutcomeSaved() is false.
    bool SaveOutcome(bool win, StageBase& stage, const ILife* player, RewardList* list, RewardList* normal,
                     RewardList* advance);

private:
    bool outcomeSaved_ = false;
    bool confirmReady_ = false;
    bool confirmed_ = false;
};
