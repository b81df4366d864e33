#pragma once
#include <optional>

#include "engine/core/Object.h"
#include "game/inhabitants/enemies/EnemyBase.h"

// The slimes: one behaviour, registered under the name of each kind
// (NormalSlimManager, BlueSlimManager, RedSlimManager, WhiteSlimManager,
// SmallSlimManager, SquareSlimManager, BigSquareSlimManager). A kind differs
// from another only in its row of the table in SlimManager.cpp.
class SlimManager : public EnemyBase {
public:
    // Which cells within attackRange it strikes.
    enum class Reach {
        Line,      // along its row or column
        Diagonal,  // only diagonally
        Square,    // all around
    };
    struct Kind {
        Reach reach = Reach::Line;
        AttackMapType map = AttackMapType::Cross;
        std::int32_t actionPoint = 1;
        // Set over the template's value when given.
        std::optional<float> moveSpeed;
        std::optional<bool> countsOnEnemyLive;
        // Drawn large in the duel banner.
        bool bigInDuel = false;
    };

    // The plain slime.
    SlimManager();
    explicit SlimManager(const Kind& kind) : kind_(kind) {}

    eng::Ref<eng::Animator> animator;

    void Init() override;
    bool CheckAttackRange(int xrange, int xdir, int yrange, int ydir) override;
    void StartAttack(float& ReadyTime, float& FinishTime) override;
    void PlayAnimation(LiveAnimStatus status) override;
    void ShowInfo() override;
    eng::GameObject* VsShowObject(const std::string& layerName, int layerOrder) override;

    void Fields(eng::FieldIO& io) override;

private:
    Kind kind_;
};
