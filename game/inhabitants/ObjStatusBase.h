#pragma once
#include "engine/core/Component.h"
#include "game/battle/BattleEnums.h"

// The plate over a monster or lifeless object, as its owner drives it; the
// plate itself belongs to the presentation above, which implements this.
class ObjStatusBase : public eng::Component {
public:
    virtual eng::GameObject* MainCanvas() const = 0;
    virtual void Init(int hp) = 0;
    virtual void RefreshHP(int hp) = 0;
    virtual void ShowXMark(bool show) = 0;
    virtual void ShowWoundType(ObjectTypeEnum type) = 0;
    virtual void ShowWeakness(WeaknessEnum weakness) = 0;
    virtual void ChangeWoundType(int hp, ObjectTypeEnum type) = 0;
};
