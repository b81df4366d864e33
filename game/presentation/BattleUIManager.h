#pragma once
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/battle/BattleDisplayBase.h"
#include "game/presentation/AttackMapsScript.h"
#include "game/presentation/BattleTypes.h"

class BattleBlockScript;
class InfoPlateScript;
class PlayerHeartScript;
class LinkTargetScript;
class LinkLineScript;
class MaterialShowScript;
class SinglePowerBar;
class VsShowScript;

// The battle screen: chain display, damage numbers, pop-ups, hearts, attack
// maps, the duel banner and the two buttons. Everything it draws is authored
// in the "Battle" scene and its templates.
class BattleUIManager : public BattleDisplayBase {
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
    eng::TemplateRef<InfoPlateScript> infoPlatePrefab;
    eng::Ref<InfoPlateScript> currentInfoPlate;

    eng::Button* BtnConfirmLink() const override;
    eng::GameObject* MainCanvas() const override { return mainCanvas.Get(); }
    const std::string& ManagerName() const {
        static const std::string n = "BattleUIManager";
        return n;
    }

    void Init(BattleManager* battleManager) override;
    void InitUI();
    void ShowConfig();
    void OnConfirm();
    void ShowConfirmAnim(bool isLink);
    void SetBtnStatus(int status);
    void RefreshPlayerStatus(BattlePlayerBase* player) override;
    void ShowDamage(int dmg, ObjectBase* target) override;
    void ShowBlock() override;
    // Keeps a material pop-up inside the board's frame (an edge object's count would sit on it).
    void KeepOnBoard(eng::GameObject* popup) const;
    void AddItem(ObjectBase* obj, const std::vector<RewardItemModel>& materials) override;
    void ShowAttackMap(ObjectBase* obj, AttackMapType mapType, int range) override;
    void ClearShowInfo() override;
    void ShowInfoPlate(ObjectBase* obj);
    // Keeps the round counter and the boss's line on the bar up to date;
    // pauses the battle when the window loses the focus.
    void Update() override;
    void RefreshHud();
    float ShowVsAnimation(eng::GameObject* one, eng::GameObject* other) override;

    void ShowNewLinkWithPlayer(ObjectBase* obj) override;
    void ShowNewLinkWithObj(ObjectBase* obj) override;
    void ShowLinkIncrease(ObjectBase* obj) override;
    void ShowLinkDecrease(ObjectBase* obj) override;
    void ShowLinkCancel(bool needUnlinkAudio, bool needplayAnim) override;
    void ShowLinkTarget(ObjectBase* obj);
    void HideLinkLine(int index) override;
    void HideLinkTarget() override;

    void Fields(eng::FieldIO& io) override;

private:
    eng::Vec2 powerBarPos_{0, 650};
    int backId_ = 0;
};
