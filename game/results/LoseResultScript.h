#pragma once
#include "engine/core/Routine.h"
#include "game/results/ResultScreenBase.h"

// The lose screen: the few gem materials of a lost battle, handed to the game
// state at once, then the way back to the stage map.
class LoseResultScript : public ResultScreenBase {
public:
    // The frame that unfolds.
    eng::Ref<eng::GameObject> border;

    using ResultScreenBase::Init;
    void Init(StageBase* stage, const ILife* player) override;

    // A battle lost before any colour was collected has an empty list.
    // Says why the battle was lost.
    eng::Ref<eng::Text> reasonText;
    // The tiles to show are queued by Init.
    eng::Routine show();
    eng::Routine setNormalReward();

    void Fields(eng::FieldIO& io) override;

protected:
    void FinishLook() override;
};
