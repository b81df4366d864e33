#pragma once
#include <cstdint>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "game/inhabitants/enemies/EnemyBase.h"

// The slime cave: never moves or strikes, hatches a small slime onto a
// neighbouring gem every third turn.
class SlimCaveManager : public EnemyBase {
public:
    // Turns between hatchings.
    std::int32_t bornSlimCD = 3;
    eng::TemplateRef<eng::Named<"SmallSlimManager">> smallSlimTemplate;
    // The hatching figure, a hidden child of the cave.
    eng::Ref<eng::Animator> slimAnim;
    std::int32_t currentCD = 2;

    void Init() override;
    eng::Routine Action(int index) override;
    void PlayAnimation(LiveAnimStatus) override {}
    void ShowInfo() override {}

    void Fields(eng::FieldIO& io) override;
};
