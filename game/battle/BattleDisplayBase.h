#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/BattleEnums.h"
#include "game/items/RewardItemModel.h"

class BattleManager;
class ObjectBase;
class BattlePlayerBase;

namespace eng {
class Button;
}

// What the battle shows on its screen. The screen belongs to the
// presentation above the battle, which implements this.
class BattleDisplayBase : public eng::Component {
public:
    virtual void Init(BattleManager* battleManager) = 0;
    virtual eng::Button* BtnConfirmLink() const = 0;
    // The screen-space canvas object.
    virtual eng::GameObject* MainCanvas() const = 0;
    virtual void RefreshPlayerStatus(BattlePlayerBase* player) = 0;
    virtual void ShowDamage(int dmg, ObjectBase* target) = 0;
    virtual void ShowBlock() = 0;
    virtual void AddItem(ObjectBase* obj, const std::vector<RewardItemModel>& materials) = 0;
    virtual void ShowAttackMap(ObjectBase* obj, AttackMapType mapType, int range) = 0;
    virtual void ClearShowInfo() = 0;
    // Seconds the refill waits for the banner.
    virtual float ShowVsAnimation(eng::GameObject* one, eng::GameObject* other) = 0;
    virtual void ShowNewLinkWithPlayer(ObjectBase* obj) = 0;
    virtual void ShowNewLinkWithObj(ObjectBase* obj) = 0;
    virtual void ShowLinkIncrease(ObjectBase* obj) = 0;
    virtual void ShowLinkDecrease(ObjectBase* obj) = 0;
    virtual void ShowLinkCancel(bool needUnlinkAudio, bool needplayAnim) = 0;
    virtual void HideLinkLine(int index) = 0;
    virtual void HideLinkTarget() = 0;
};
