#pragma once
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/battle/BattleEnums.h"
#include "game/items/RewardItemModel.h"
#include "game/presentation/AttackMapsScript.h"
#include "game/presentation/BattleTypes.h"

class BattleBlockScript;
class BattleManager;
class BattlePlayerBase;
class StageBase;
class Stage_1_10_Script;
class Stage_1_20Script;
class ObjectBase;
class InfoPlateScript;
class PlayerHeartScript;
class LinkTargetScript;
class LinkLineScript;
class MaterialShowScript;
class SinglePowerBar;
class VsShowScript;

// The battle screen: chain display, damage numbers, pop-ups, hearts, attack
// maps, the duel banner and the two buttons. Everything it draws is authored
// in the "Battle" scene and its templates. It listens to the battle on the
// same object for as long as it lives; the battle knows no screen.
class BattleUIManager : public eng::Component {
public:
    BattleManager* BATTLE_MANAGER = nullptr;

    eng::Vec2 PowerBarPos() const { return powerBarPos_; }
    void SetPowerBarPos(eng::Vec2 v) { powerBarPos_ = v; }

    std::vector<eng::Ref<PlayerHeartScript>> playerHearts;
    eng::Ref<AttackMapsScript> currentAttackMap;
    eng::Ref<LinkTargetScript> linkTarget;
    // Starts as the template; InitUI replaces it with the live copy.
    eng::TemplateRef<LinkLineScript> linkLinePrefab;
    eng::Ref<LinkLineScript> linkLine;
    eng::TemplateRef<SinglePowerBar> singlePowerPrefab;
    eng::Ref<eng::Button> btnConfirm;
    eng::Ref<eng::Image> confirmSword1;
    eng::Ref<eng::Image> confirmSword2;
    eng::TemplateRef<eng::Text> damageShow;
    eng::TemplateRef<MaterialShowScript> materialShowScript;
    // The screen-space canvas object.
    eng::Ref<eng::GameObject> mainCanvas;
    eng::TemplateRef<PlayerHeartScript> heartPrefab;
    eng::Ref<eng::UIRect> heartContainer;
    eng::TemplateRef<AttackMapsScript> attackMapPrefab;
    eng::TemplateRef<VsShowScript> VsShowPrefab;
    eng::Ref<eng::Button> btnConfig;
    eng::TemplateRef<BattleBlockScript> blockPrefab;
    // The round counter beside the power bar, and the tapped object's plate.
    eng::Ref<eng::Text> roundText;
    int shownRound_ = -1;
    const eng::Text* shownRoundText_ = nullptr;
    // Which of the stages with a boss on a bar this is, asked once a stage
    // instead of twice a frame.
    eng::Ref<StageBase> kindOf_;
    Stage_1_10_Script* bossStage_ = nullptr;
    Stage_1_20Script* duelStage_ = nullptr;
    eng::TemplateRef<InfoPlateScript> infoPlatePrefab;
    eng::Ref<InfoPlateScript> currentInfoPlate;

    eng::Button* BtnConfirmLink() const;
    eng::GameObject* MainCanvas() const { return mainCanvas.Get(); }
    const std::string& ManagerName() const {
        static const std::string n = "BattleUIManager";
        return n;
    }

    // Hands the canvas and the confirm button to the battle and listens to it.
    void Awake() override;
    void Init(BattleManager* battleManager);
    void InitUI();
    void ShowConfig();
    void OnConfirm();
    void ShowConfirmAnim(bool isLink);
    void SetBtnStatus(int status);
    void RefreshPlayerStatus(BattlePlayerBase* player);
    void ShowDamage(int dmg, ObjectBase* target);
    void ShowBlock();
    // Keeps a material pop-up inside the board's frame (an edge object's count would sit on it).
    void KeepOnBoard(eng::GameObject* popup) const;
    void AddItem(ObjectBase* obj, const std::vector<RewardItemModel>& materials);
    void ShowAttackMap(ObjectBase* obj, AttackMapType mapType, int range);
    void ClearShowInfo();
    void ShowInfoPlate(ObjectBase* obj);
    // Keeps the round counter and the boss's line on the bar up to date;
    // pauses the battle when the window loses the focus.
    void Update() override;
    void RefreshHud();
    float ShowVsAnimation(eng::GameObject* one, eng::GameObject* other);
    // The banner between the piece and a strong monster just born.
    void ShowDuel(BattlePlayerBase* player, ObjectBase* born, float& seconds);

    // The chain's display for each of the battle's link results.
    void ShowLinkChange(LinkResult result, ObjectBase* obj);
    void ShowNewLinkWithPlayer(ObjectBase* obj);
    void ShowNewLinkWithObj(ObjectBase* obj);
    void ShowLinkIncrease(ObjectBase* obj);
    void ShowLinkDecrease(ObjectBase* obj);
    void ShowLinkCancel(bool needUnlinkAudio, bool needplayAnim);
    void ShowLinkTarget(ObjectBase* obj);
    void HideLinkLine(int index);
    void HideLinkTarget();

    void Fields(eng::FieldIO& io) override;

private:
    eng::Vec2 powerBarPos_{0, 650};
    int backId_ = 0;
};
