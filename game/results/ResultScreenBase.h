#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/battle/BattleResultBase.h"
#include "game/items/RewardItemModel.h"

class BattleManager;
class ILife;
class StageBase;

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// What the win and lose screens have in common: banner, crown and wings of the
// entrance, the row of normal reward tiles and the single way back to the map.
class ResultScreenBase : public BattleResultBase {
public:
    using RewardList = std::vector<RewardItemModel>;

    eng::Ref<eng::Image> mask;
    eng::Ref<eng::Image> Banner;
    eng::Ref<eng::Image> Crown;
    eng::Ref<eng::Image> LeftWing;
    eng::Ref<eng::Image> RightWing;
    eng::TemplateRef<eng::Image> normalRewardPrefab;
    eng::Ref<eng::GameObject> normalRewardContainer;
    eng::Ref<eng::Button> btnConfirm;
    // Optional: plays the same stage again (the lose screen has one).
    eng::Ref<eng::Button> btnRetry;
    // Optional: to the camp with its cabin open (the lose screen's, below full hearts).
    eng::Ref<eng::Button> btnCabin;
    // Sprite paths of the rare and legendary tile borders.
    std::string RareBorder;
    std::string LengdaryBorder;
    eng::Ref<BattleManager> BATTLE_MANAGER;

    // Called once by the battle on a fresh copy of the screen.
    void Init(BattleManager* battleManager) override;
    // The same from a stage and the player's piece (a battle without its
    // controller: tests, tools). A null player counts as 0 hit points.
    virtual void Init(StageBase* stage, const ILife* player) = 0;

    void setReward(const std::string& sprite, const RewardItemModel& model);
    void setBorder(eng::Image* border, const RewardItemModel& model);
    void Confirm();
    void Retry();
    void GoToCabin();
    // A tap during the entrance: everything at its end state, every tile shown.
    void SkipEntrance();
    void Update() override;

    // The entrance: banner, the screen's own opening (RevealLook), the
    // crown and wings, then setNormalReward. The tiles are queued by Init.
    eng::Routine show();
    // Every queued tile 0.3 s apart, then the confirm button wired.
    eng::Routine setNormalReward();

    // True once the last tile is shown and the confirm button is wired.
    bool ConfirmReady() const { return confirmReady_; }
    // Whether the battle's outcome reached the save files.
    bool OutcomeSaved() const { return outcomeSaved_; }
    // True when a tap on the confirm button now goes back to the map.
    bool ConfirmPressable() const;

protected:
    using TileSetter = std::function<void(const std::string&, const RewardItemModel&)>;

    // Fades in mask and banner, hides the wings turned out and the crown
    // lowered; returns the crown's own position.
    eng::Vec3 BeginEntrance();
    // Crown back up and wings folding in, both over 0.5 s at most.
    void RaiseCrownAndWings(eng::Vec3 crownPos);
    // One tile per entry that has a picture, queued at Init so that a skip can
    // show the rest at once; the routine shows them 0.3 s apart.
    void QueueTiles(const RewardList& list, const TileSetter& set);
    // A step of the queue that is not a tile (a heading), with the pause after it.
    void QueueStep(std::function<void()> step);
    eng::Routine PlayQueue();
    // The screen's own opening, right after the banner's: returns how long
    // to wait before UnveilLook.
    virtual float OpenLook() = 0;
    // The second step of the opening, 0.1 s before the crown rises.
    virtual void UnveilLook() = 0;
    // The end state of the screen's own pictures (after the shared ones).
    virtual void FinishLook() {}
    // Until now the confirm button does nothing (and looks disabled).
    void WireConfirm();
    // Buttons off until the entrance has ended.
    void DisableButtons();
    // Hands the outcome to the game state before the first tile appears.
    // When it was not stored the save layer has told the player (a notice
    // over this screen) and OutcomeSaved() is false.
    bool SaveOutcome(bool win, StageBase& stage, const ILife* player, RewardList* list, RewardList* normal,
                     RewardList* advance);

    eng::Vec3 crownPos_;

private:
    // Leaves for `scene` once, with the main music back.
    void Leave(const std::string& scene);

    bool outcomeSaved_ = false;
    struct Queued {
        std::function<void()> show;
    };
    std::vector<Queued> queue_;
    size_t nextQueued_ = 0;
    bool entranceStarted_ = false;
    bool confirmReady_ = false;
    bool confirmed_ = false;
    // After a skip the same tap must not press a button: the next one does.
    bool armed_ = false;
    long long skipFrame_ = -1;
};
