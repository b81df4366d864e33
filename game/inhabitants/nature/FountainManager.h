#pragma once
#include "engine/assets/Resources.h"
#include "game/inhabitants/nature/NatureBase.h"

class FountianDialogScript;

// A fountain: struck, it vanishes and opens its dialog, and the whole link
// activation waits until the dialog has closed. Its water heals once per
// stage tag.
class FountainManager : public NatureBase {
public:
    eng::Ref<eng::SpriteRenderer> healIcon;
    // The dialog's template, and the dialog it made.
    eng::TemplateRef<FountianDialogScript> dialog;
    eng::Ref<FountianDialogScript> openDialog;
    bool hasDrink = false;

    std::string GetName() override { return ""; }
    std::string GetDesc() override { return ""; }
    void Init() override;
    BattleActiveResult ActiveTest(ObjectTypeEnum currentType, bool& iskill) override;
    void StartLink() override {}
    void FinishLink() override;
    void ShowKillStatus(bool) override {}
    void PlayWoundAnimation(const AttackResult& ar) override;
    bool WoundAnimationFinished() override { return hasDrink; }
    // The dialog has closed: the walk may go on, and a fountain the hit did
    // not kill grows back so it can be seen, touched and linked again.
    void confirmDrink();
    static constexpr float RegrowTime = 0.2f;

    void Fields(eng::FieldIO& io) override;

private:
    // The stage's tag, "" when there is no stage.
    std::string StageTag() const;
};
