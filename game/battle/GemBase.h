#pragma once
#include "engine/assets/Resources.h"
#include "engine/core/Math.h"
#include "game/battle/ObjectBase.h"

class GemBurstBase;

// What the four gem kinds share: +1 damage, collected by walking onto them,
// and a chain of one colour.
class GemBase : public ObjectBase {
public:
    bool CheckNextLink(ObjectTypeEnum currentType, ObjectBase* next) override;
    void Init() override {}
    BattleActiveResult ActiveTest(ObjectTypeEnum currentType, bool& isKill) override;
    BattleActiveResult Active() override;
    void ActiveAnimation(int) override {}
    bool ChangeLinkType(ObjectTypeEnum& type) override;
    void ShowKillStatus(bool) override {}
    void ShowInfo() override {}

    // Burst size for chain position `index`: 0 small, 1 middle, 2 big.
    static int EffectStep(int index);

protected:
    GemBase() = default;
    // The collection effect of a kind: a burst in its two colours, then the
    // picture fades out.
    void PlayCollectEffect(eng::TemplateRef<GemBurstBase>& ps, int index, const eng::Color& bright,
                           const eng::Color& dark);
};
