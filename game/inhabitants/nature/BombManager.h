#pragma once
#include <vector>

#include "engine/assets/Resources.h"
#include "game/battle/BattleEnums.h"
#include "game/inhabitants/nature/BombBase.h"

class HiddengObjManager;

// The plain bomb: counts down once per round and, at 0, blasts the square
// around it ring by ring, leaving a hidden object in every cleared cell.
class BombManager : public BombBase {
public:
    eng::TemplateRef<HiddengObjManager> hiddenTemplate;

    void Running(int index) override;

    void Fields(eng::FieldIO& io) override;

protected:
    void BlastStarted(int bx, int by) override;
    void BlastReach(ObjectBase* o, BattleManager* bm) override;
    void BlastOver(BattleManager* bm) override;

private:
    // The bomb's own cell first, then every cell the blast cleared.
    std::vector<BattleIntPair> cleared_;
};
